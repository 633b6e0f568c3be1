// The host's pictures and fonts, and the way to the renderer. Nothing is decoded, and OpenGL is left alone,
// until something is drawn.
#pragma once

#include "host/folderStorage.h"
#include "host/graphics/bitmap.h"

#include <memory>

namespace pemberlin {

class Renderer;

enum class DrawsTo {
    window,    ///< whose context is current for as long as the display lives
    offscreen, ///< with a context of the display's own
};

/// The functions that draw throw `std::runtime_error` when there is no OpenGL ES 3.
class Display final : public Graphics {
public:
    Display(const Device& device, FolderStorage& storage, DrawsTo drawsTo, MissingFileReport reportMissing);
    ~Display() override;

    /// One frame of a running game, into a window of this size.
    void drawFrame(const Stage& stage, PixelSize window);

    /// The same work with no window, at the device's size, for measuring. It returns when the frame is done.
    void drawFrameOffscreen(const Stage& stage);

    /// What the device's screen shows now.
    Bitmap snapshot(const Stage& stage);

    std::optional<PictureId> loadPicture(Folder folder, std::string_view path,
                                         std::string_view suffix) override;
    std::optional<HitMask> hitMask(PictureId picture) const override;
    std::optional<PictureId> captureScreen(const Stage& stage) override;
    void saveCapture(PictureId capture, std::string_view name) override;
    double textWidth(std::string_view font, double size, std::string_view line) override;
    double lineHeight(std::string_view font, double size) override;

private:
    struct Parts;

    Renderer& renderer();

    PixelSize screen;
    FolderStorage& storage;
    DrawsTo drawsTo;
    MissingFileReport reportMissing;
    std::unique_ptr<Parts> parts;
};

} // namespace pemberlin
