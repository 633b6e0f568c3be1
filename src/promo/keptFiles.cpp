/*
 * Keeps a running record of file names and sizes, mirrored in a list on disk, and refuses any file
 * that would pass the bound.
 */
#include "promo/keptFiles.h"

#include "core/json.h"

#include <numeric>

namespace pemberlin {
namespace {

constexpr std::string_view listFile = "zephlyFiles.txt";

} // namespace

// A list that is absent or cannot be decoded counts as empty.
KeptFiles::KeptFiles(Storage& storage) : storage(storage) {
    const Json list = decodeObject(storage.read(Folder::documents, listFile).value_or("")).value_or(Json());
    for (const auto& [name, size] : list.items()) {
        if (size.is_number_unsigned() && storage.exists(Folder::documents, name)) {
            sizes.emplace(name, size.get<std::size_t>());
        }
    }
}

std::size_t KeptFiles::room() const {
    const std::size_t bytes = std::transform_reduce(sizes.begin(), sizes.end(), std::size_t{0}, std::plus{},
                                                    [](const auto& entry) { return entry.second; });
    // The test on bytes also keeps the unsigned subtraction from wrapping around. With 30 MiB
    // kept, 2 MiB are left, but none at 64 files.
    return sizes.size() >= mostFiles || bytes >= mostBytes ? 0 : mostBytes - bytes;
}

bool KeptFiles::keep(const std::string& name, std::string_view content) {
    // Zero room is tested by itself, or an empty file would pass the size test.
    if (const std::size_t left = room(); left == 0 || content.size() > left) {
        return false;
    }
    sizes[name] = content.size();
    if (!write() || !storage.write(name, content)) {
        sizes.erase(name);
        return false;
    }
    return true;
}

bool KeptFiles::write() const {
    Json list = Json::object();
    for (const auto& [name, size] : sizes) {
        list[name] = size;
    }
    return storage.write(listFile, encode(list));
}

} // namespace pemberlin
