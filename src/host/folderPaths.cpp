/*
 * Judges paths by their text alone, without asking the disk.
 */
#include "host/folderPaths.h"

namespace pemberlin {

bool staysInside(std::string_view path) {
    // Looking for "/." also turns down "a/../b".
    return !path.empty() && !path.starts_with('/') && !path.starts_with('.') &&
           path.find("/.") == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

bool isPlainName(std::string_view name) {
    return staysInside(name) && name.find('/') == std::string_view::npos;
}

} // namespace pemberlin
