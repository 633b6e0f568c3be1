#include "host/graphics/quadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace pemberlin {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 placeAndTexel;
layout(location = 1) in vec4 vertexColour;
layout(location = 2) in vec4 vertexInMask;
layout(location = 3) in float vertexBrightness;
uniform vec4 visible;
out vec2 texel;
out vec4 inMask;
flat out vec4 colour;
flat out float brightness;

void main() {
    vec2 onScreen = (placeAndTexel.xy - visible.xy) / visible.zw;
    gl_Position = vec4(2.0 * onScreen.x - 1.0, 1.0 - 2.0 * onScreen.y, 0.0, 1.0);
    texel = placeAndTexel.zw;
    inMask = vertexInMask;
    colour = vertexColour;
    brightness = vertexBrightness;
})";

// The bias leans towards the finer mipmap, without which shrunken outlines look blurred.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 texel;
in vec4 inMask;
flat in vec4 colour;
flat in float brightness;
out vec4 result;

void main() {
    vec4 pixel = texture(picture, texel, -0.5);
    result = vec4(min(pixel.rgb + brightness * pixel.a, pixel.a), pixel.a) * colour;
#ifdef MASKED
    vec2 inside = step(0.0, inMask.xy) * step(inMask.xy, vec2(1.0));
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
        throw std::runtime_error("the graphics driver refused the shaders");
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

    constexpr auto corners = std::to_array<Point>({{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}});
    for (const Point corner : corners) {
        const Point place = toStage.apply(corner);
        const Point inMask = toMask.apply(place);
        vertices.push_back({floats(place.x, place.y, corner.x * used.width, corner.y * used.height), colour,
                            floats(inMask.x, inMask.y, inMask.x * maskUsed.width, inMask.y * maskUsed.height),
                            static_cast<float>(paint.brightness)});
    }

    // Up to this crowding the shader's bias keeps OpenGL on the finest level (a little short of the square
    // root of two, as a driver may round).
    constexpr double levelOneAtMost = 1.35;
    const Run run{
        .texture = quad.texture->name,
        .mask = mask ? mask->texture->name : 0,
        .isOpaque = quad.texture->shape.isOpaque && paint.alpha >= 1 && !mask,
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
