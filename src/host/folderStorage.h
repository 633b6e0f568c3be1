// The game's files, in two folders of the disk.
#pragma once

#include "engine/platform.h"

namespace pemberlin {

/// Is told the path of every file that could not be loaded.
using MissingFileReport = std::function<void(std::string_view path)>;

enum class Durability {
    flushed, ///< a write survives a power cut
    cached,  ///< a write survives only the end of the process, and is much quicker
};

/// Names that begin with a dot are the host's own (half-written files, the cloud store), and out of the
/// game's reach.
class FolderStorage final : public Storage {
public:
    /// The documents folder is made when it is first written to.
    FolderStorage(std::string resources, std::string documents, Durability durability);

    /// Where a file lies on the disk; nothing unless it is a plain file that lies within the folder.
    std::optional<std::string> locate(Folder folder, std::string_view path) const;

    bool exists(Folder folder, std::string_view path) const override;
    std::optional<std::string> read(Folder folder, std::string_view path) const override;
    bool write(std::string_view name, std::string_view content) override;
    bool rename(std::string_view from, std::string_view to) override;
    std::optional<std::string> cloudValue(std::string_view key) const override;
    bool setCloudValue(std::string_view key, std::string_view value) override;

private:
    bool replace(const std::string& folder, std::string_view name, std::string_view content) const;

    std::string resources;
    std::string documents;
    std::string cloud;
    Durability durability;
};

} // namespace pemberlin
