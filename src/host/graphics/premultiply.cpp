/*
 * Multiplies colours by alpha in place; a second run would darken translucent pixels again.
 */
#include "host/graphics/bitmap.h"

namespace pemberlin {

void premultiplyAlpha(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a != 255) {
            const auto scaled = [alpha = pixel.a](std::uint8_t level) {
                // Rounds to nearest: level 1 at alpha 128 gives 255 / 255 = 1.
                return static_cast<std::uint8_t>((level * alpha + 127) / 255);
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

} // namespace pemberlin
