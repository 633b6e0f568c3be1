/*
 * Brings up SDL's video, a window and its OpenGL ES context, in the order in which `Window`
 * declares its members. They are taken down in reverse, so `SDL_Quit` runs last. Mouse positions
 * come in window units and drawing is in pixels; `pixelAt` leads from one to the other.
 */
#include "host/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace pemberlin {
namespace {

// Keeps the proportions and leaves a tenth of the tighter side free: 2048 by 1536 in a room of
// 1920 by 1040 is scaled by about 0.61, to about 1248 by 936. If the room is unknown, the wanted
// size stands.
PixelSize fittedToDisplay(PixelSize wanted) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (wanted.width <= room.w && wanted.height <= room.h)) {
        return wanted;
    }
    const double scale = 0.9 * std::min(1.0 * room.w / wanted.width, 1.0 * room.h / wanted.height);
    return {static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale)};
}

SDL_Window* openWindow(const std::string& title, PixelSize size, bool isFullscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(colour, 8);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager, nobody enlarges a full-screen window; yet SDL would draw as if someone had.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
    if (isFullscreen) {
        SDL_GetDisplayBounds(0, &place);
    }
    return SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
}

} // namespace

Video::Video() {
    // Left to choose, SDL would fall back on a driver that shows nothing. The environment may still ask for
    // it.
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this, SDL would also report each touch as a mouse event, and `EventPump` would
    // deliver it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The reason is copied before SDL shuts down, and SDL is shut down here because no
        // destructor runs for a constructor that throws.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (" + reason + ")");
    }
    SDL_StopTextInput();
}

Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize wanted, bool isFullscreen)
    : window(openWindow(title, fittedToDisplay(wanted), isFullscreen), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that failed to open leaves the context null too, so one test covers both.
    if (!context) {
        throw std::runtime_error(std::string("cannot open a window with OpenGL ES 3 (") + SDL_GetError() +
                                 ")");
    }
    SDL_SetWindowMinimumSize(window.get(), 160, 120);
    SDL_GL_SetSwapInterval(1);
}

void Window::setIcon(const std::string& picturePath) const {
    SDL_Surface* const icon = IMG_Load(picturePath.c_str());
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

PixelSize Window::size() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.width, &pixels.height);
    // At least 1 by 1, so that callers can divide by it.
    return {std::max(pixels.width, 1), std::max(pixels.height, 1)};
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Point Window::pixelAt(int mouseX, int mouseY) const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // With 2560 pixels across a window of 1280 units the density is 2, and a mouse at 100 is over
    // pixel 200. The width's density serves both directions.
    const double density = 1.0 * size().width / std::max(width, 1);
    return {mouseX * density, mouseY * density};
}

void Window::present() const {
    SDL_GL_SwapWindow(window.get());
}

} // namespace pemberlin
