/*
 * Makes a folder in the system's temporary directory and removes it on destruction.
 */
#include "drive/temporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace pemberlin {

TemporaryFolder::TemporaryFolder() : location(std::filesystem::temp_directory_path() / "pemberlin-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `location` becomes the real path.
    if (::mkdtemp(location.data()) == nullptr) {
        throw std::runtime_error("cannot make the folder " + location);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}

} // namespace pemberlin
