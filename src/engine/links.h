// Links that leave the game.
#pragma once

#include <string>
#include <string_view>

namespace pemberlin {

/// Whether a link may be opened. Links can come from a server, so it must lead to a web page or an app store,
/// and hold no blanks or control characters.
bool isWebOrStoreLink(std::string_view url);

/// The text as one piece of a URL: a step of its path, or the value of a field.
std::string percentEncoded(std::string_view text);

} // namespace pemberlin
