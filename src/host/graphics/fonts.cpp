/*
 * Measures lines of text and renders them through SDL_ttf. `faceOf` opens a font at its first use
 * and keeps it, so the methods that measure and render share one lookup. A font that cannot be
 * opened is kept as well, as null handles: measuring then falls back on averages, and rendering
 * gives an empty bitmap.
 */
#include "host/graphics/fonts.h"

#include <SDL_ttf.h>

#include <cmath>

namespace pemberlin {
namespace {

/// Text is measured once at this size and scaled, so that it breaks into the same lines on every screen.
constexpr int measuringSize = 512;

constexpr double averageAdvance = 0.5;
constexpr double averageLineHeight = 1.25;

using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

OpenFont openFont(const std::optional<std::string>& path) {
    OpenFont font(path ? TTF_OpenFont(path->c_str(), measuringSize) : nullptr, TTF_CloseFont);
    if (font) {
        // Hinting would bend the glyphs to the pixel grid of one size, and the measured widths
        // would then not scale evenly to others.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    return font;
}

std::optional<std::string> fileOf(std::string_view font, const FolderStorage& storage) {
    for (const char* ending : {"", "-Regular.ttf", "-Bold.ttf"}) {
        if (auto path = storage.locate(Folder::resources, "Fonts/" + std::string(font) + ending)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace

// Rendering changes the size of its handle, and measuring relies on a handle that stays at
// `measuringSize`.
struct Fonts::Face {
    OpenFont forMeasuring;
    OpenFont forRendering;
};

Fonts::Fonts(const FolderStorage& storage) : storage(storage) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts have to be closed before SDL_ttf shuts down, and members are destroyed only after this
    // body.
    faces.clear();
    TTF_Quit();
}

double Fonts::textWidth(std::string_view font, double size, std::string_view line) {
    TTF_Font* const face = faceOf(font).forMeasuring.get();
    int width = 0;
    if (face == nullptr || TTF_SizeUTF8(face, std::string(line).c_str(), &width, nullptr) != 0) {
        return averageAdvance * size * static_cast<double>(line.size());
    }
    // A width of 640 at the measuring size gives 640 * 16 / 512 = 20 for size 16.
    return width * size / measuringSize;
}

double Fonts::lineHeight(std::string_view font, double size) {
    const TTF_Font* const face = faceOf(font).forMeasuring.get();
    return face != nullptr ? TTF_FontHeight(face) * size / measuringSize : averageLineHeight * size;
}

Bitmap Fonts::render(std::string_view font, double size, const std::string& line) {
    // Sizes are whole points; at an eighth of the usual 72 dots an inch, they are eighths of a pixel.
    constexpr unsigned dotsPerInch = 9;
    // A size of 12.3 becomes 98 eighths, which come out as 98 * 9 / 72 = 12.25 pixels.
    const auto eighths = static_cast<int>(std::lround(8 * size));
    TTF_Font* const face = faceOf(font).forRendering.get();
    if (face == nullptr || TTF_SetFontSizeDPI(face, eighths, dotsPerInch, dotsPerInch) != 0) {
        return {};
    }
    return takeBitmap(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
}

const Fonts::Face& Fonts::faceOf(std::string_view font) {
    auto known = faces.find(font);
    if (known == faces.end()) {
        const auto path = fileOf(font, storage);
        known = faces.emplace(font, std::make_unique<Face>(openFont(path), openFont(path))).first;
    }
    return *known->second;
}

} // namespace pemberlin
