#include "core/json.h"

namespace pemberlin {

std::optional<Json> decodeObject(std::string_view text) {
    // Copying and writing a value recurse, so a deeply nested text could overflow the stack.
    constexpr int deepest = 64;
    bool isTooDeep = false;
    const auto watchDepth = [&isTooDeep](int depth, Json::parse_event_t, const Json&) {
        isTooDeep = isTooDeep || depth > deepest;
        return !isTooDeep;
    };
    Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (isTooDeep || !value.is_object()) {
        return std::nullopt;
    }
    return value;
}

std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& fieldOf(const Json& object, std::string_view key) {
    static const Json absent;
    const auto found = object.find(key);
    return found != object.end() ? *found : absent;
}

} // namespace pemberlin
