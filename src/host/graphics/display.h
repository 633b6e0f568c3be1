// The host's pictures and fonts.
#pragma once

#include "host/folderStorage.h"

#include <memory>

namespace pemberlin {

/// Is told the path of every file that could not be loaded.
using MissingFileReport = std::function<void(std::string_view path)>;

class Display final : public Graphics {
public:
    Display(FolderStorage& storage, MissingFileReport reportMissing);
    ~Display() override;

    std::optional<PictureId> loadPicture(Folder folder, std::string_view path,
                                         std::string_view suffix) override;
    std::optional<PictureId> captureScreen(const Stage& stage) override;
    void saveCapture(PictureId capture, std::string_view name) override;
    double textWidth(std::string_view font, double size, std::string_view line) override;
    double lineHeight(std::string_view font, double size) override;

private:
    struct Parts;

    FolderStorage& storage;
    MissingFileReport reportMissing;
    std::unique_ptr<Parts> parts;
};

} // namespace pemberlin
