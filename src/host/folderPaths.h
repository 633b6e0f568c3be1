// Which paths lead into a folder of the game's files, the same for every host.
#pragma once

#include <string_view>

namespace pemberlin {

/// A relative path that stays within its folder. Names that begin with a dot are the host's own.
bool staysInside(std::string_view path);

/// A name of the folder itself, with no path before it.
bool isPlainName(std::string_view name);

} // namespace pemberlin
