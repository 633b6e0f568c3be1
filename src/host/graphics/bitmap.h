// Pixels in memory, and the picture files that they come from and go to.
#pragma once

#include "host/graphics/pictureHeader.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace pemberlin {

/// The colours are already multiplied by the alpha.
struct Pixel {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; ///< row by row from the top
};

/// Multiplies the colours by the alpha, for decoders that give them unmultiplied.
void premultiplyAlpha(Bitmap& bitmap);

/// Frees the surface. Null gives an empty bitmap.
Bitmap takeBitmap(SDL_Surface* surface);

/// Empty when the file is damaged, or fails `checkedPictureSize`. Any thread may call it.
Bitmap decodePicture(const std::string& path);

/// The content of a PNG file of an opaque bitmap; empty when it could not be made.
std::string encodePng(const Bitmap& bitmap);

} // namespace pemberlin
