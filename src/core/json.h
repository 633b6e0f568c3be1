// Reading and writing JSON that comes from outside and cannot be trusted to be well made.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace pemberlin {

using Json = nlohmann::json;

/// Nothing unless the text is one JSON object of a sane depth.
std::optional<Json> decodeObject(std::string_view text);

/// Numbers are written so that they read back exactly.
std::string encode(const Json& value);

/// A field of an object; null when it is absent, or when `object` is no object.
const Json& fieldOf(const Json& object, std::string_view key);

} // namespace pemberlin
