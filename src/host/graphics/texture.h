// Textures, and a store that keeps those that were used last. All of it needs a current OpenGL context.
#pragma once

#include "host/graphics/textureImage.h"

#include <map>

namespace pemberlin {

class Texture {
public:
    explicit Texture(const TextureImage& image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool isBlank() const { return name == 0; }

    TextureShape shape;
    unsigned name = 0;
    std::size_t bytes = 0;
    bool isMipmapped = false;
};

/// Beyond its budget of bytes it drops the textures that have been idle longest, but none that is in use.
class TextureCache {
public:
    explicit TextureCache(std::size_t budget) : budget(budget) {}

    /// Null when there is none. What is found or added stays for the rest of the frame.
    const Texture* find(std::string_view key);
    const Texture& add(const std::string& key, const TextureImage& image);

    void endFrame() { ++frame; }

private:
    struct Entry {
        explicit Entry(const TextureImage& image) : texture(image) {}

        Texture texture;
        std::uint64_t lastUse = 0;
    };

    void keepToBudget();

    std::size_t budget;
    std::size_t bytes = 0;
    std::uint64_t frame = 1;
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace pemberlin
