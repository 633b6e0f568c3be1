#include "host/graphics/display.h"

#include "host/graphics/fonts.h"
#include "host/graphics/pictureHeader.h"

#include <algorithm>

namespace pemberlin {

struct Display::Parts {
    explicit Parts(const FolderStorage& storage) : fonts(storage) {}

    Fonts fonts;
    std::uint32_t pictureCount = 0;
};

Display::Display(FolderStorage& storage, MissingFileReport reportMissing)
    : storage(storage), reportMissing(std::move(reportMissing)), parts(std::make_unique<Parts>(storage)) {}

Display::~Display() = default;

std::optional<PictureId> Display::loadPicture(Folder folder, std::string_view path, std::string_view suffix) {
    const std::string variant = std::string(path).insert(std::min(path.rfind('.'), path.size()), suffix);
    for (const std::string_view name : {std::string_view(variant), path}) {
        const auto file = storage.locate(folder, name);
        if (file && checkedPictureSize(*file)) {
            return PictureId{parts->pictureCount++};
        }
    }
    reportMissing(path);
    return std::nullopt;
}

std::optional<PictureId> Display::captureScreen(const Stage&) {
    return std::nullopt;
}

void Display::saveCapture(PictureId, std::string_view) {}

double Display::textWidth(std::string_view font, double size, std::string_view line) {
    return parts->fonts.textWidth(font, size, line);
}

double Display::lineHeight(std::string_view font, double size) {
    return parts->fonts.lineHeight(font, size);
}

} // namespace pemberlin
