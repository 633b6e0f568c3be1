/*
 * Serves the game's file and cloud requests through the page's storage imports, and checks every
 * name before it goes out. Folder lookups and reads take a path that `staysInside`, while writes,
 * renames and cloud keys must pass `isPlainName`. A refused name never reaches the page and gives
 * the same false or nullopt as a call that failed.
 */
#include "host/web/webStorage.h"

#include "host/folderPaths.h"

#include <cstdlib>
#include <memory>

namespace pemberlin {
namespace {

// The order is the page's numbering, because `numberOf` sends the enumerator's own value: `cloud`
// goes out as 2.
enum class PageFolder { resources, documents, cloud };

int numberOf(PageFolder folder) {
    return static_cast<int>(folder);
}

PageFolder pageFolder(Folder folder) {
    return folder == Folder::resources ? PageFolder::resources : PageFolder::documents;
}

std::optional<std::string> readFrom(PageFolder folder, std::string_view path) {
    char* bytes = nullptr;
    const int length = storageRead(numberOf(folder), path.data(), path.size(), &bytes);
    // Owns the buffer before the length is looked at, so it is freed on both ways out; freeing
    // null does nothing.
    const std::unique_ptr<char, decltype(&std::free)> owned(bytes, std::free);
    if (length < 0) {
        return std::nullopt;
    }
    // A length of 0 is a file that exists but is empty, and gives an empty string, not nullopt.
    return std::string(bytes, static_cast<std::size_t>(length));
}

bool writeTo(PageFolder folder, std::string_view name, std::string_view content) {
    return isPlainName(name) &&
           storageWrite(numberOf(folder), name.data(), name.size(), content.data(), content.size()) != 0;
}

} // namespace

bool WebStorage::exists(Folder folder, std::string_view path) const {
    return staysInside(path) && storageExists(numberOf(pageFolder(folder)), path.data(), path.size()) != 0;
}

std::optional<std::string> WebStorage::read(Folder folder, std::string_view path) const {
    return staysInside(path) ? readFrom(pageFolder(folder), path) : std::nullopt;
}

bool WebStorage::write(std::string_view name, std::string_view content) {
    return writeTo(PageFolder::documents, name, content);
}

bool WebStorage::rename(std::string_view from, std::string_view to) {
    return isPlainName(from) && isPlainName(to) &&
           storageRename(from.data(), from.size(), to.data(), to.size()) != 0;
}

std::optional<std::string> WebStorage::cloudValue(std::string_view key) const {
    return isPlainName(key) ? readFrom(PageFolder::cloud, key) : std::nullopt;
}

bool WebStorage::setCloudValue(std::string_view key, std::string_view value) {
    return writeTo(PageFolder::cloud, key, value);
}

} // namespace pemberlin
