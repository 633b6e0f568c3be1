/*
 * Turns picture files and SDL surfaces into a `Bitmap` of RGBA pixels, and a `Bitmap` into PNG
 * bytes. `decodePicture` loads a surface and leaves the rest to `takeBitmap`. Failures come back
 * as an empty result, not as an exception.
 */
#include "host/graphics/bitmap.h"

#include <SDL_image.h>

#include <memory>

namespace pemberlin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

// Takes over the surface and frees it; null gives an empty bitmap.
Bitmap takeBitmap(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (source && (source->format->palette != nullptr || SDL_HasColorKey(surface) == SDL_TRUE)) {
        // Transparency in a palette or a colour key is not part of the raw pixels, so this turns
        // it into alpha first. The new surface is made before `reset` frees the old one.
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) {
        return {};
    }
    Bitmap bitmap(source->w, source->h);
    SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4);
    if (source->format->Amask != 0) {
        premultiplyAlpha(bitmap);
    }
    return bitmap;
}

Bitmap decodePicture(const std::string& path) {
    // The decoders would set themselves up at their first use, but not safely on several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SDL_RWops* const file = checkedPictureSize(path) ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
    if (file == nullptr) {
        return {};
    }
    // Whatever is not a PNG is tried as a JPEG.
    SDL_Surface* const surface = IMG_isPNG(file) != 0 ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file);
    SDL_RWclose(file);
    return takeBitmap(surface);
}

std::string encodePng(const Bitmap& bitmap) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                             bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string png(bitmap.pixels.size() * 5 + 4096, '\0');
    SDL_RWops* const memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool isSaved = surface && IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
    // The position after saving is the number of bytes written, so the spare room is cut off.
    png.resize(isSaved ? static_cast<std::size_t>(SDL_RWtell(memory)) : 0);
    SDL_RWclose(memory);
    return png;
}

} // namespace pemberlin
