/*
 * Sets up OpenGL ES through EGL without a window surface, and provides a framebuffer to draw into.
 * A context has to be current before a `Framebuffer` is made, used or destroyed, because its names
 * belong to that context. Constructing one leaves it bound, and so does `read`.
 */
#include "host/graphics/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pemberlin {

// The display is never terminated: all contexts of the process share it.
OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> attributes{EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    // `context` stays null if any of these steps fails, so one check below covers them all.
    if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
        context = eglCreateContext(display, nullptr, nullptr, attributes.data());
    }
    if (context == nullptr) {
        throw std::runtime_error("there is no OpenGL ES 3 to draw with");
    }
    makeCurrent();
}

OffscreenContext::~OffscreenContext() {
    // This releases whichever context the thread has current, so another one must be made current
    // again before it is used.
    eglMakeCurrent(display, nullptr, nullptr, nullptr);
    eglDestroyContext(display, context);
}

void OffscreenContext::makeCurrent() const {
    eglMakeCurrent(display, nullptr, nullptr, context);
}

Framebuffer::Framebuffer(PixelSize size) : size(size) {
    glGenRenderbuffers(1, &colours);
    glBindRenderbuffer(GL_RENDERBUFFER, colours);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenFramebuffers(1, &name);
    bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &name);
    glDeleteRenderbuffers(1, &colours);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
}

Bitmap Framebuffer::read() const {
    Bitmap bitmap(size.width, size.height);
    bind();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL counts rows from the bottom.
    for (int y = 0; y < size.height / 2; ++y) {
        // With five rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
        std::swap_ranges(bitmap.row(y), bitmap.row(y + 1), bitmap.row(size.height - 1 - y));
    }
    return bitmap;
}

} // namespace pemberlin
