/*
 * Uploads prepared levels to OpenGL and keeps the textures by key, each stamped with the frame of
 * its last use. Finding one renews its stamp. Eviction runs only when one is added, so a frame
 * that adds nothing frees nothing.
 */
#include "host/graphics/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace pemberlin {

Texture::Texture(const TextureImage& image) : shape(image.shape) {
    // A wholly transparent picture has no levels: its name stays 0, which `isBlank` reports and
    // glDeleteTextures ignores.
    if (image.levels.empty()) {
        return;
    }
    const auto levelCount = static_cast<GLsizei>(image.levels.size());
    isMipmapped = levelCount > 1;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, image.levels[0].width, image.levels[0].height);
    for (GLint level = 0; level < levelCount; ++level) {
        const Bitmap& bitmap = image.levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
        bytes += bitmap.pixels.size() * sizeof(Pixel);
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &name);
}

const Texture* TextureCache::find(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return nullptr;
    }
    found->second.lastUse = frame;
    return &found->second.texture;
}

const Texture& TextureCache::add(const std::string& key, const TextureImage& image) {
    // For a key already present the image is ignored and no bytes are counted again.
    const auto [place, isNew] = entries.try_emplace(key, image);
    Entry& entry = place->second;
    // Stamped before the eviction, which therefore cannot drop the entry about to be returned.
    entry.lastUse = frame;
    bytes += isNew ? entry.texture.bytes : 0;
    keepToBudget();
    return entry.texture;
}

void TextureCache::keepToBudget() {
    while (bytes > budget) {
        const auto idlest =
            std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUse; });
        // What the last frame used, this one is likely to come to.
        if (idlest->second.lastUse + 1 >= frame) {
            // In frame 10 a last use of 9 or 10 ends the eviction, even over budget; one of 8 is
            // dropped.
            return;
        }
        bytes -= idlest->second.texture.bytes;
        entries.erase(idlest);
    }
}

} // namespace pemberlin
