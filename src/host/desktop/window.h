// The game's window, with its OpenGL ES context.
#pragma once

#include "engine/geometry.h"
#include "host/graphics/pictureHeader.h"

#include <memory>

struct SDL_Window;

namespace pemberlin {

/// The connection to the display. SDL is at work for as long as it lives.
class Video {
public:
    /// Throws `std::runtime_error` when there is no display.
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

class Window {
public:
    /// It is made smaller where the display is too small for it. Throws `std::runtime_error` when there is no
    /// display, or no OpenGL ES 3.
    Window(const std::string& title, PixelSize wanted, bool isFullscreen);

    void setIcon(const std::string& picturePath) const;

    PixelSize size() const;
    bool isMinimised() const;

    /// The pixel under the mouse, whose positions are coarser on a display of high density.
    Point pixelAt(int mouseX, int mouseY) const;

    /// Shows what was drawn.
    void present() const;

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace pemberlin
