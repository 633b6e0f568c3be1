// The game's files in the browser: the documents folder and the cloud store live in the page's IndexedDB,
// held in memory by the page, and the resource folder is the site's own files.
#pragma once

#include "engine/platform.h"

#include <cstddef>

namespace pemberlin {

extern "C" {
// The folders are numbered 0 for the resources, 1 for the documents and 2 for the cloud store.
__attribute__((import_module("storage"), import_name("exists"))) int
storageExists(int folder, const char* path, std::size_t length);
/// The length of the file, with its bytes, which the caller frees, at the pointer written to `bytes`; -1 when
/// there is no such file.
__attribute__((import_module("storage"), import_name("read"))) int
storageRead(int folder, const char* path, std::size_t length, char** bytes);
__attribute__((import_module("storage"), import_name("write"))) int storageWrite(int folder, const char* name,
                                                                                 std::size_t nameLength,
                                                                                 const char* content,
                                                                                 std::size_t contentLength);
__attribute__((import_module("storage"), import_name("rename"))) int
storageRename(const char* from, std::size_t fromLength, const char* to, std::size_t toLength);
}

/// The page has loaded the folders before the game starts, and writes each file by a transaction of its own:
/// a reload, a closed tab or a killed browser leaves the old content or the new. When the browser keeps
/// nothing for the page, every write fails and the game plays on without saving.
class WebStorage final : public Storage {
public:
    bool exists(Folder folder, std::string_view path) const override;
    std::optional<std::string> read(Folder folder, std::string_view path) const override;
    bool write(std::string_view name, std::string_view content) override;
    bool rename(std::string_view from, std::string_view to) override;
    std::optional<std::string> cloudValue(std::string_view key) const override;
    bool setCloudValue(std::string_view key, std::string_view value) override;
};

} // namespace pemberlin
