/*
 * Starts from the program's own path, which Linux gives as a link in /proc, so the working
 * directory does not matter. The first candidate with an "Images" folder wins, so a build uses its
 * own resources before installed ones.
 */
#include "host/resourceFolder.h"

#include <filesystem>
#include <stdexcept>

namespace pemberlin {

std::string findResourceFolder() {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = home / "resources";
    const auto installed = (home / PEMBERLIN_INSTALLED_RESOURCES).lexically_normal();
    for (const auto& folder : {beside, installed}) {
        if (std::filesystem::is_directory(folder / "Images")) {
            return folder;
        }
    }
    throw std::runtime_error("the resource folder is neither at " + beside.string() + " nor at " +
                             installed.string());
}

} // namespace pemberlin
