#include "host/folderStorage.h"

#include "host/file.h"
#include "host/folderPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace pemberlin {
namespace {

/// Far more than any file that the game writes. Only this much of a larger one is read.
constexpr std::size_t mostBytesRead = std::size_t{16} << 20U;

std::string join(const std::string& folder, std::string_view path) {
    return (folder + '/').append(path);
}

std::optional<std::string> findFile(const std::string& folder, std::string_view path) {
    std::string place = join(folder, path);
    struct stat status {};
    if (staysInside(path) && ::stat(place.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        return place;
    }
    return std::nullopt;
}

std::optional<std::string> contentOf(const std::optional<std::string>& place) {
    if (place) {
        if (const File file(*place); file) {
            return file.read(0, std::min(file.size(), mostBytesRead));
        }
    }
    return std::nullopt;
}

} // namespace

FolderStorage::FolderStorage(std::string resources, std::string documents, Durability durability)
    : resources(std::move(resources)), documents(std::move(documents)),
      cloud(join(this->documents, ".cloud")), durability(durability) {}

std::optional<std::string> FolderStorage::locate(Folder folder, std::string_view path) const {
    return findFile(folder == Folder::resources ? resources : documents, path);
}

bool FolderStorage::exists(Folder folder, std::string_view path) const {
    return locate(folder, path).has_value();
}

std::optional<std::string> FolderStorage::read(Folder folder, std::string_view path) const {
    return contentOf(locate(folder, path));
}

bool FolderStorage::write(std::string_view name, std::string_view content) {
    return replace(documents, name, content);
}

bool FolderStorage::rename(std::string_view from, std::string_view to) {
    return isPlainName(from) && isPlainName(to) &&
           std::rename(join(documents, from).c_str(), join(documents, to).c_str()) == 0;
}

std::optional<std::string> FolderStorage::cloudValue(std::string_view key) const {
    return contentOf(findFile(cloud, key));
}

bool FolderStorage::setCloudValue(std::string_view key, std::string_view value) {
    return replace(cloud, key, value);
}

bool FolderStorage::replace(const std::string& folder, std::string_view name,
                            std::string_view content) const {
    if (!isPlainName(name)) {
        return false;
    }
    std::error_code ignored; // a folder that cannot be made shows when the draft is opened
    std::filesystem::create_directories(folder, ignored);

    // Every write uses the same draft, so that interrupted ones leave no litter. The lock keeps a second copy
    // of the game out of it.
    const File directory(folder, O_RDONLY | O_DIRECTORY);
    directory.lock();
    const std::string draftPath = join(folder, ".draft");
    const File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);

    // The draft reaches the disk before it takes the name, so that a power cut leaves the old file or the new
    // one, never half of one. The folder itself is not flushed: were the renaming lost, the old file would
    // stand, and the game does not wait on the disk twice at every star.
    const bool flushes = durability == Durability::flushed;
    if (!draft.write(content) || (flushes && !draft.sync()) ||
        std::rename(draftPath.c_str(), join(folder, name).c_str()) != 0) {
        ::unlink(draftPath.c_str());
        return false;
    }
    return true;
}

} // namespace pemberlin
