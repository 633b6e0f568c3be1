// A bitmap made ready to be a texture. This is the slow part, and needs no OpenGL, so any thread can do it.
#pragma once

#include "engine/geometry.h"
#include "host/graphics/bitmap.h"

namespace pemberlin {

/// How a texture lies in the picture that it was made from.
struct TextureShape {
    PixelSize whole; ///< the picture's size
    Box part;        ///< the part of it that is not transparent, in fractions of the whole
    Size used;       ///< the fraction of the texture, from its top left corner, which holds that part
    bool isOpaque = false;
};

struct TextureImage {
    TextureShape shape;
    std::vector<Bitmap> levels; ///< each half the size of the one before; none when there is nothing to see
};

enum class Mipmaps { with, without };

/// Transparent margins are cut off: they would cost memory, and as much time to draw as any other pixel.
TextureImage prepareTexture(const Bitmap& picture, Mipmaps mipmaps);

/// The texture of a picture file: mipmapped, unless it is so wide that it is never shown much smaller.
TextureImage preparePictureTexture(const Bitmap& picture);

} // namespace pemberlin
