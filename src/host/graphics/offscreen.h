// Drawing without a window.
#pragma once

#include "host/graphics/bitmap.h"

namespace pemberlin {

/// An OpenGL ES context that needs no display server.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the machine has no OpenGL ES 3.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void makeCurrent() const;

private:
    void* display;
    void* context = nullptr;
};

/// Something to draw into in place of a window, in the current context.
class Framebuffer {
public:
    explicit Framebuffer(PixelSize size);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    void bind() const;
    Bitmap read() const;

private:
    PixelSize size;
    unsigned name = 0;
    unsigned colours = 0;
};

} // namespace pemberlin
