// Collects textured boxes and draws them with as few OpenGL calls as their order allows.
#pragma once

#include "host/graphics/texture.h"

#include <array>

namespace pemberlin {

/// A box on the stage with a picture stretched over it. A box whose right is left of its left is mirrored.
struct Quad {
    const Texture* texture;
    Box box;
    Transform toStage;

    /// The part of `box` that is not transparent.
    Box inked() const;
};

struct Paint {
    Colour tint;
    double alpha = 1;
    double brightness = 0;
};

class QuadBatch {
public:
    /// Throws `std::runtime_error` when the driver cannot make the shaders.
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// How many pixels of the target a unit of the stage covers, for the quads added from now on.
    void setPixelsPerUnit(double pixels) { pixelsPerUnit = pixels; }

    /// With a `mask`, the quad shows only as far as the mask is opaque. The textures must last until `draw`.
    void add(const Quad& quad, const Paint& paint, const std::optional<Quad>& mask);

    /// Draws and forgets all that was added. `visible` is the part of the stage that fills the viewport.
    void draw(const Box& visible);

private:
    struct Vertex {
        std::array<float, 4> placeAndTexel;
        std::array<float, 4> colour;
        std::array<float, 4> inMask; ///< in fractions of the mask's inked box, then of its texture
        std::array<float, 4> inQuad; ///< in fractions of the quad's box, then the pixels across it
        std::array<float, 2> maskPixels;
        float brightness;
    };

    /// Quads in a row that are drawn alike.
    struct Run {
        unsigned texture;
        unsigned mask;
        bool isOpaque;   ///< drawn over what is behind without blending
        bool isLevelOne; ///< shown so large that only the finest mipmap is ever read
        int vertexCount;

        bool drawsLike(const Run& other) const {
            return texture == other.texture && mask == other.mask && isOpaque == other.isOpaque &&
                   isLevelOne == other.isLevelOne;
        }
    };

    std::array<unsigned, 2> programs; ///< without and with a mask
    unsigned levelOneSampler = 0;
    unsigned buffer = 0;
    double pixelsPerUnit = 1;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

} // namespace pemberlin
