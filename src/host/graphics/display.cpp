/*
 * Gives pictures their ids, answers questions about text and hit masks, and passes the stage to
 * the renderer. Loading a picture records its file, its id and perhaps its mask; its texture is
 * made only when drawing needs it. Whatever draws goes through `renderer()` first, which makes the
 * offscreen context current and, at the first call, creates the renderer and its decoder threads.
 */
#include "host/graphics/display.h"

#include "host/graphics/decoderPool.h"
#include "host/graphics/fonts.h"
#include "host/graphics/hitMasks.h"
#include "host/graphics/offscreen.h"
#include "host/graphics/renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <map>

namespace pemberlin {

// Members are destroyed from the last to the first, so the renderer goes before the decoders,
// sources and fonts that it was given, and the framebuffer before the context that its OpenGL
// names belong to.
struct Display::Parts {
    explicit Parts(const FolderStorage& storage) : fonts(storage) {}

    PictureId add(PictureSource source) {
        // An id is an index into `sources`, so entries may be added at the end but not removed.
        sources.push_back(std::move(source));
        return static_cast<PictureId>(sources.size() - 1);
    }

    Fonts fonts;
    std::vector<PictureSource> sources;
    std::map<PictureId, HitMask> hitMasks;
    std::optional<OffscreenContext> context;
    std::optional<Framebuffer> standInForWindow;
    std::optional<DecoderPool> decoders;
    std::optional<Renderer> renderer;
};

// Width and height change places: a device of 640 by 960 pixels gets a screen 960 wide and 640
// high.
Display::Display(const Device& device, FolderStorage& storage, DrawsTo drawsTo,
                 MissingFileReport reportMissing)
    : screen{device.pixelHeight, device.pixelWidth}, storage(storage), drawsTo(drawsTo),
      reportMissing(std::move(reportMissing)), parts(std::make_unique<Parts>(storage)) {}

// The parts are destroyed after this body, and their OpenGL objects are deleted from whichever
// context is current then.
Display::~Display() {
    if (auto& context = parts->context) {
        context->makeCurrent();
    }
}

void Display::drawFrame(const Stage& stage, PixelSize window) {
    Renderer& painter = renderer();
    painter.draw(stage, window, FrameKind::moving);
    painter.prepareAhead(stage);
}

void Display::drawFrameOffscreen(const Stage& stage) {
    renderer();
    auto& standIn = parts->standInForWindow;
    (standIn ? *standIn : standIn.emplace(screen)).bind();
    drawFrame(stage, screen);
    glFinish();
}

Bitmap Display::snapshot(const Stage& stage) {
    Renderer& painter = renderer();
    const Framebuffer target(screen);
    painter.draw(stage, screen, FrameKind::still);
    return target.read();
}

std::optional<PictureId> Display::loadPicture(Folder folder, std::string_view path, std::string_view suffix) {
    // What was downloaded may be damaged behind a good header, and the game must know now.
    const auto isUsable = [folder](const std::string& file) {
        return folder == Folder::resources ? checkedPictureSize(file).has_value()
                                           : !decodePicture(file).pixels.empty();
    };
    const std::string variant = std::string(path).insert(std::min(path.rfind('.'), path.size()), suffix);
    for (const std::string_view name : {std::string_view(variant), path}) {
        if (const auto file = storage.locate(folder, name); file && isUsable(*file)) {
            const PictureId picture = parts->add({*file});
            // A resource brings its mask from the build; a download is small, and decoded once more.
            const auto maskFile =
                folder == Folder::resources ? storage.read(folder, hitMaskPath(path)) : std::nullopt;
            const auto mask = maskFile                      ? decodeHitMask(*maskFile)
                              : folder == Folder::documents ? makeHitMask(decodePicture(*file))
                                                            : std::nullopt;
            if (mask) {
                parts->hitMasks.emplace(picture, *mask);
            }
            return picture;
        }
    }
    reportMissing(path);
    return std::nullopt;
}

std::optional<HitMask> Display::hitMask(PictureId picture) const {
    const auto found = parts->hitMasks.find(picture);
    return found != parts->hitMasks.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<PictureId> Display::captureScreen(const Stage& stage) {
    try {
        // The number keeps each capture's name distinct, since textures are cached under it.
        return parts->add({"capture " + std::to_string(parts->sources.size()), snapshot(stage)});
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void Display::saveCapture(PictureId capture, std::string_view name) {
    Bitmap& pixels = parts->sources.at(static_cast<std::size_t>(capture)).capture;
    storage.write(name, encodePng(pixels));
    pixels = {};
}

double Display::textWidth(std::string_view font, double size, std::string_view line) {
    return parts->fonts.textWidth(font, size, line);
}

double Display::lineHeight(std::string_view font, double size) {
    return parts->fonts.lineHeight(font, size);
}

Renderer& Display::renderer() {
    Parts& held = *parts;
    // Another display may have made its own context current since the last call.
    if (drawsTo == DrawsTo::offscreen) {
        (held.context ? *held.context : held.context.emplace()).makeCurrent();
    }
    if (!held.renderer) {
        // Left to itself, the allocator would learn to keep the large blocks of decoded pictures for ever.
        constexpr int threshold = 128 << 10;
        // Large blocks, from 128 KiB up, can then be mapped on their own and go back to the system
        // when freed; setting a threshold also stops glibc from raising it.
        mallopt(M_MMAP_THRESHOLD, threshold);
        held.renderer.emplace(held.sources, held.fonts, held.decoders.emplace());
    }
    return *held.renderer;
}

} // namespace pemberlin
