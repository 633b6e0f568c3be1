// The browser's pictures and fonts, and the game's own renderer drawing on the page's WebGL 2 canvas.
#pragma once

#include "host/folderStorage.h"
#include "host/graphics/renderer.h"
#include "host/web/webFonts.h"
#include "host/web/webPictures.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace pemberlin {

extern "C" {
/// The size of a picture file of the site, as its list of files says, packed as width * 65536 + height;
/// 0 when the site has no such picture or it is too large to decode.
/// The length of a picture's hit mask file, with its bytes, which the caller frees, at the pointer written to
/// `bytes`; -1 when the picture has none.
__attribute__((import_module("page"), import_name("hitMask"))) int
pageHitMask(const char* path, std::size_t length, char** bytes);
/// The alpha of a downloaded picture that the page has decoded, a byte a pixel row by row, which the caller
/// frees, at the pointer written to `alpha`; packed as width * 65536 + height, or 0 when the page has not.
__attribute__((import_module("page"), import_name("documentAlpha"))) int
pageDocumentAlpha(const char* path, std::size_t length, std::uint8_t** alpha);
__attribute__((import_module("page"), import_name("pictureSize"))) int pagePictureSize(const char* path,
                                                                                       std::size_t length);
/// 1 once every font and every picture's hit mask has arrived, which the page downloads while the logo shows.
__attribute__((import_module("page"), import_name("fontsAndMasksArrived"))) int pageFontsAndMasksArrived();
}

class WebDisplay final : public Graphics {
public:
    WebDisplay(Storage& storage, MissingFileReport reportMissing)
        : storage(storage), reportMissing(std::move(reportMissing)) {}

    /// One frame, into the canvas of this size. Pictures that have not yet arrived are left out of it.
    void drawFrame(const Stage& stage, PixelSize canvas);

    /// The page's drawing context was lost and has been given back: the renderer is made anew on it, and
    /// fetches its pictures again.
    void renewRenderer();

    /// From `renewRenderer` until a frame has found every picture it asked for.
    bool isRenewing() const { return renewing; }

    /// How many pictures are on their way.
    std::size_t picturesPending() const { return pictures.pendingCount(); }

    /// Whether a frame has waited for a picture that has not arrived yet.
    bool isMissingPictures() const { return pictures.isNeedingAny(); }

    /// Whether the page has every font and every hit mask. Until then the game may show pictures, but must
    /// neither measure a text nor take a touch.
    bool hasFontsAndMasks();

    /// True once, when the masks of pictures loaded before they arrived are known at last: the stage must
    /// then review its masks.
    bool learnLateMasks();

    std::optional<PictureId> loadPicture(Folder folder, std::string_view path,
                                         std::string_view suffix) override;

    std::optional<HitMask> hitMask(PictureId picture) const override;

    /// Screenshots are the desktop's aid for developers; the page has none.
    std::optional<PictureId> captureScreen(const Stage& stage) override;
    void saveCapture(PictureId capture, std::string_view name) override;

    double textWidth(std::string_view font, double size, std::string_view line) override;
    double lineHeight(std::string_view font, double size) override;

private:
    bool isUsable(Folder folder, const std::string& path) const;
    void learnMask(PictureId picture, Folder folder, std::string_view path, std::string_view name);

    Storage& storage;
    MissingFileReport reportMissing;
    WebFonts fonts;
    WebPictures pictures;
    std::vector<PictureSource> sources;
    std::map<PictureId, HitMask> hitMasks;
    std::vector<std::pair<PictureId, std::string>> unmasked; ///< loaded before the masks arrived, with paths
    bool hasEverything = false;
    std::optional<Renderer> renderer; ///< made at the first frame
    bool renewing = false;
};

} // namespace pemberlin
