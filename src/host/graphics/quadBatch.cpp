#include "host/graphics/quadBatch.h"

#include "host/graphics/drawingFailure.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pemberlin {
namespace {

/// Pixels across an upright box, as the shaders are told them: so many that no edge fades.
constexpr double sharp = 1e6;

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 placeAndTexel;
layout(location = 1) in vec4 vertexColour;
layout(location = 2) in vec4 vertexInMask;
layout(location = 3) in float vertexBrightness;
layout(location = 4) in vec4 vertexInQuad;
layout(location = 5) in vec2 vertexMaskPixels;
uniform vec4 visible;
out vec2 texel;
out vec4 inMask;
out vec4 inQuad;
flat out vec4 colour;
flat out float brightness;
flat out vec2 maskPixels;

void main() {
    vec2 onScreen = (placeAndTexel.xy - visible.xy) / visible.zw;
    gl_Position = vec4(2.0 * onScreen.x - 1.0, 1.0 - 2.0 * onScreen.y, 0.0, 1.0);
    texel = placeAndTexel.zw;
    inMask = vertexInMask;
    inQuad = vertexInQuad;
    colour = vertexColour;
    brightness = vertexBrightness;
    maskPixels = vertexMaskPixels;
})";

// The bias leans towards the finer mipmap, without which shrunken outlines look blurred.
//
// A turned box would show its edges as stairs, whatever its picture holds: OpenGL takes a pixel wholly or not
// at all. So each edge of the box, and of its mask's box, fades out over the pixel that it crosses, by how
// far the pixel's centre lies inside it. Upright boxes are given distances so large that nothing fades.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 texel;
in vec4 inMask;
in vec4 inQuad;
flat in vec4 colour;
flat in float brightness;
flat in vec2 maskPixels;
out vec4 result;

vec2 covered(vec2 inBox, vec2 pixels) {
    return clamp(min(inBox, 1.0 - inBox) * pixels + 0.5, 0.0, 1.0);
}

void main() {
    vec4 pixel = texture(picture, texel, -0.5);
    vec2 edges = covered(inQuad.xy, inQuad.zw);
    result = vec4(min(pixel.rgb + brightness * pixel.a, pixel.a), pixel.a) * colour * (edges.x * edges.y);
#ifdef MASKED
    vec2 inside = covered(inMask.xy, maskPixels);
    result *= inside.x * inside.y * texture(mask, inMask.zw).a;
#endif
})";

GLuint makeProgram(const char* definitions) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair(GL_VERTEX_SHADER, vertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader)}) {
        const GLuint shader = glCreateShader(type);
        const std::array pieces{"#version 300 es\n", definitions, source};
        glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        failToDraw("the graphics driver refused the shaders");
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

std::array<float, 4> floats(double first, double second, double third, double fourth) {
    return {static_cast<float>(first), static_cast<float>(second), static_cast<float>(third),
            static_cast<float>(fourth)};
}

/// Takes (0, 0) and (1, 1) to the box's top left and bottom right corners.
Transform spanning(const Box& box) {
    return {box.width(), 0, 0, box.height(), box.left, box.top};
}

/// Texels of the picture's finest level to a pixel of the target, along the screen's direction in which they
/// are most crowded, which is the figure that OpenGL chooses a mipmap by.
double texelsPerPixel(const Quad& quad, const Transform& unitToStage, double pixelsPerUnit) {
    const Transform& m = unitToStage;
    const double area = std::abs(m.a * m.d - m.b * m.c) * pixelsPerUnit;
    if (area == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const TextureShape& shape = quad.texture->shape;
    const double across = shape.part.width() * shape.whole.width / area;
    const double down = shape.part.height() * shape.whole.height / area;
    return std::max(std::hypot(across * m.d, down * m.b), std::hypot(across * m.c, down * m.a));
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

/// How many pixels of the target lie across a box that `unitToStage` makes of the unit square, from its
/// sides along the first axis to each other and from those along the second: the pixels that a step of 1 in
/// each of the unit square's coordinates crosses.
Size pixelsAcross(const Transform& unitToStage, double pixelsPerUnit) {
    const Transform& m = unitToStage;
    const double area = std::abs(m.a * m.d - m.b * m.c) * pixelsPerUnit * pixelsPerUnit;
    const double first = std::hypot(m.a, m.b) * pixelsPerUnit;
    const double second = std::hypot(m.c, m.d) * pixelsPerUnit;
    return {second > 0 ? area / second : 0, first > 0 ? area / first : 0};
}

void describeAttribute(GLuint location, GLint floatCount, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // OpenGL takes the offset into the bound buffer in the place of a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

} // namespace

Box Quad::inked() const {
    const Box& part = texture->shape.part;
    return {std::lerp(box.left, box.right, part.left), std::lerp(box.top, box.bottom, part.top),
            std::lerp(box.left, box.right, part.right), std::lerp(box.top, box.bottom, part.bottom)};
}

QuadBatch::QuadBatch() : programs{makeProgram(""), makeProgram("#define MASKED\n")} {
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, placeAndTexel));
    describeAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, colour));
    describeAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, inMask));
    describeAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, brightness));
    describeAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, inQuad));
    describeAttribute(5, 2, sizeof(Vertex), offsetof(Vertex, maskPixels));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    // Software OpenGL reads one level at half the cost of blending two.
    glGenSamplers(1, &levelOneSampler);
    glSamplerParameteri(levelOneSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(levelOneSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(levelOneSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

QuadBatch::~QuadBatch() {
    glDeleteSamplers(1, &levelOneSampler);
    glDeleteBuffers(1, &buffer);
    std::ranges::for_each(programs, glDeleteProgram);
}

void QuadBatch::add(const Quad& quad, const Paint& paint, const std::optional<Quad>& mask) {
    if (quad.texture->isBlank() || (mask && mask->texture->isBlank())) {
        return;
    }
    const Transform toStage = quad.toStage * spanning(quad.inked());
    const Transform toMask = mask ? (mask->toStage * spanning(mask->inked())).inverse() : Transform{};
    const Size used = quad.texture->shape.used;
    const Size maskUsed = mask ? mask->texture->shape.used : Size{};
    const auto level = [&](double tint) { return std::clamp(tint, 0.0, 1.0) * paint.alpha; };
    const auto colour = floats(level(paint.tint.r), level(paint.tint.g), level(paint.tint.b), paint.alpha);

    // A turned box grows by a pixel all round, for its edges to fade out over.
    const bool isTurned = !isUpright(toStage);
    const Size across = isTurned ? pixelsAcross(toStage, pixelsPerUnit) : Size{sharp, sharp};
    const Point grown{across.width > 0 ? 1 / across.width : 0, across.height > 0 ? 1 / across.height : 0};
    const Size maskAcross = mask && !isUpright(mask->toStage)
                                ? pixelsAcross(mask->toStage * spanning(mask->inked()), pixelsPerUnit)
                                : Size{sharp, sharp};

    constexpr auto corners = std::to_array<Point>({{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}});
    for (const Point unit : corners) {
        const Point corner{std::lerp(-grown.x, 1 + grown.x, unit.x),
                           std::lerp(-grown.y, 1 + grown.y, unit.y)};
        const Point inQuad = isTurned ? corner : Point{0.5, 0.5};
        const Point place = toStage.apply(corner);
        const Point inMask = toMask.apply(place);
        vertices.push_back({floats(place.x, place.y, corner.x * used.width, corner.y * used.height),
                            colour,
                            floats(inMask.x, inMask.y, inMask.x * maskUsed.width, inMask.y * maskUsed.height),
                            floats(inQuad.x, inQuad.y, across.width, across.height),
                            {static_cast<float>(maskAcross.width), static_cast<float>(maskAcross.height)},
                            static_cast<float>(paint.brightness)});
    }

    // Up to this crowding the shader's bias keeps OpenGL on the finest level (a little short of the square
    // root of two, as a driver may round).
    constexpr double levelOneAtMost = 1.35;
    const Run run{
        .texture = quad.texture->name,
        .mask = mask ? mask->texture->name : 0,
        .isOpaque = quad.texture->shape.isOpaque && paint.alpha >= 1 && !mask && !isTurned,
        .isLevelOne =
            quad.texture->isMipmapped && texelsPerPixel(quad, toStage, pixelsPerUnit) <= levelOneAtMost,
        .vertexCount = 0,
    };
    if (runs.empty() || !runs.back().drawsLike(run)) {
        runs.push_back(run);
    }
    runs.back().vertexCount += static_cast<int>(corners.size());
}

void QuadBatch::draw(const Box& visible) {
    for (const GLuint program : programs) {
        glUseProgram(program);
        glUniform4fv(glGetUniformLocation(program, "visible"), 1,
                     floats(visible.left, visible.top, visible.width(), visible.height()).data());
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    GLint first = 0;
    for (const Run& run : runs) {
        run.isOpaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glBindSampler(0, run.isLevelOne ? levelOneSampler : 0);
        glUseProgram(programs.at(run.mask != 0 ? 1 : 0));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, run.mask);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        first += run.vertexCount;
    }
    vertices.clear();
    runs.clear();
}

} // namespace pemberlin
