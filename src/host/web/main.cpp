// The module that the page loads: the game and its host, made at the first touch and driven by the page's
// animation frames, touches and keys through these exported functions.
#include "app/app.h"
#include "core/screenMetrics.h"
#include "drive/scene.h"
#include "engine/viewport.h"
#include "host/keyMap.h"
#include "host/web/webHost.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace pemberlin {
namespace {

/// What start-up lays the game out by: its class of screen, whether the screen shows more than the stage or
/// crops it, its pictures' size and the insets. A page that only grows or shrinks a little, as when a
/// browser's bars come and go, changes none of these, and the game keeps its layout, fitted whole into the
/// canvas.
auto layoutFacts(const Device& device) {
    const Viewport viewport(device);
    const Device::Insets& inset = device.unsafe;
    const bool showsMore =
        viewport.visible.width() > stageSize.width || viewport.visible.height() > stageSize.height;
    return std::tuple(ScreenMetrics(device, viewport).layout, showsMore, viewport.imageSuffix(), inset.left,
                      inset.top, inset.right, inset.bottom);
}

struct Game {
    explicit Game(const Device& device) : host(device), device(device) { start(); }

    /// The game from its logo, on the host's screen; a new screen starts it again here, with the pictures and
    /// sounds that the host already holds.
    void start() { app = std::make_unique<App>(host.platform(), builtInSettings()); }

    /// A screen that the game moves to once it is back on its home screen and takes touches, if start-up
    /// would lay it out otherwise there. Until then it keeps its layout, fitted whole into the canvas, so
    /// that a page that changes its size in the middle of play (full screen coming or going) costs the child
    /// nothing.
    void moveTo(int pixelWidth, int pixelHeight, Device::Insets unsafe) {
        Device next = device;
        next.pixelWidth = pixelWidth;
        next.pixelHeight = pixelHeight;
        next.unsafe = unsafe;
        const bool isLaidOutAlike = layoutFacts(next) == layoutFacts(device);
        nextDevice = isLaidOutAlike ? std::nullopt : std::optional(std::move(next));
    }

    /// True while the game's clock is held, as `WebHost::frame` tells.
    bool frame(Millis elapsed, PixelSize canvas) {
        if (nextDevice && isHome()) {
            app.reset();
            device = *std::exchange(nextDevice, std::nullopt);
            host.moveTo(device);
            start();
        }
        return host.frame(app->engine, elapsed, canvas, app->quietTime());
    }

    bool isHome() const {
        const ScreenState state = app->currentState();
        return (state == ScreenState::title || state == ScreenState::select) && app->buttonsActive();
    }

    WebHost host;
    Device device; ///< the screen that the game was laid out for
    std::optional<Device> nextDevice;
    std::unique_ptr<App> app;
};

/// Takes over a string that the page wrote into the module's memory.
std::string taken(char* bytes, std::size_t length) {
    std::string text(bytes, length);
    std::free(bytes);
    return text;
}

} // namespace

extern "C" {

__attribute__((export_name("pemberlin_alloc"))) void* pemberlinAlloc(std::size_t size) {
    return std::malloc(size);
}

/// The game, up to its logo. It lives as long as the page. The sizes are in pixels of the screen, in
/// portrait terms; the insets are those of the landscape screen.
__attribute__((export_name("pemberlin_start"))) Game*
pemberlinStart(char* model, std::size_t modelLength, char* platformName, std::size_t platformNameLength,
               char* platformVersion, std::size_t platformVersionLength, int pixelWidth, int pixelHeight,
               int left, int top, int right, int bottom) {
    const Device device{.model = taken(model, modelLength),
                        .platformName = taken(platformName, platformNameLength),
                        .platformVersion = taken(platformVersion, platformVersionLength),
                        .pixelWidth = pixelWidth,
                        .pixelHeight = pixelHeight,
                        .unsafe = {.left = left, .top = top, .right = right, .bottom = bottom}};
    return std::make_unique<Game>(device).release();
}

/// The screen has changed its size, ratio or insets. Where start-up would lay the game out otherwise on it,
/// once the game is on its home screen and takes touches, at once if it is there now, the game ends and
/// starts again from its logo, as a new page on this screen would, on the same record; everything it keeps is
/// written the moment it changes, so nothing is lost. The sizes and insets are as `pemberlin_start` takes
/// them; the game's own screen again forgets a change still waiting.
__attribute__((export_name("pemberlin_move_to"))) void
pemberlinMoveTo(Game* game, int pixelWidth, int pixelHeight, int left, int top, int right, int bottom) {
    game->moveTo(pixelWidth, pixelHeight, {.left = left, .top = top, .right = right, .bottom = bottom});
}

/// An animation frame, `elapsed` milliseconds after the one before, into a canvas of that many pixels. 1
/// while the game's clock is held for the fonts or hit masks still on their way or for its pictures after
/// the drawing context came back, when its sound waits too.
__attribute__((export_name("pemberlin_frame"))) int pemberlinFrame(Game* game, double elapsed, int width,
                                                                   int height) {
    return game->frame(Millis(elapsed), {width, height}) ? 1 : 0;
}

/// The canvas's drawing context was lost and has been given back: the game goes on where it was, once the
/// pictures that it shows have been fetched again.
__attribute__((export_name("pemberlin_graphics_restored"))) void pemberlinGraphicsRestored(Game* game) {
    game->host.graphicsRestored();
}

/// A finger (the mouse is -1) at a pixel of the canvas; `phase` counts as `TouchPhase` does.
__attribute__((export_name("pemberlin_touch"))) void pemberlinTouch(Game* game, int finger, int phase,
                                                                    double x, double y) {
    game->host.touch(game->app->engine, finger, static_cast<TouchPhase>(phase), {x, y});
}

/// A key by its name on the desktop, such as "Return" or "A".
__attribute__((export_name("pemberlin_key"))) void pemberlinKey(Game* game, char* name, std::size_t length,
                                                                int isDown) {
    game->app->engine.input.keys.post(
        keyboardKey(Controls::keyboard, taken(name, length), isDown != 0 ? KeyPhase::down : KeyPhase::up));
}

/// The page was hidden, or lost the focus: no finger stays on the screen.
__attribute__((export_name("pemberlin_cancel_touch"))) void pemberlinCancelTouch(Game* game) {
    game->app->engine.input.cancelTouch();
}

/// The suffix of the pictures that the game draws on a screen of this size, "@2x" or none, so that the page
/// keeps those for offline play, from its first visit on, with or without a game. The sizes are as
/// `pemberlin_start` takes them. The text ends in a zero and lives as long as the module.
__attribute__((export_name("pemberlin_picture_suffix"))) const char* pemberlinPictureSuffix(int pixelWidth,
                                                                                            int pixelHeight) {
    return Viewport(Device{.pixelWidth = pixelWidth, .pixelHeight = pixelHeight}).imageSuffix().data();
}

// For the page's tests and the developers' console: what a person could see, and a frame drawn at will.

/// Draws the present moment again, into the canvas of the last frame.
__attribute__((export_name("pemberlin_draw"))) void pemberlinDraw(Game* game) {
    game->host.draw(game->app->engine.stage);
}

/// The game's time, in milliseconds since it started.
__attribute__((export_name("pemberlin_now"))) double pemberlinNow(Game* game) {
    return game->app->engine.now().count();
}

/// A JSON text, which the page hands back to `pemberlin_free`, of the game's time, its screen, whether it
/// takes touches, the pictures still on their way, and what the stage shows, back to front, in pixels of the
/// canvas, with its tint (red, green and blue from 0 to 1: white for none), as the grey of a thing counted.
__attribute__((export_name("pemberlin_report"))) char* pemberlinReport(Game* game) {
    const Stage& stage = game->app->engine.stage;
    nlohmann::json scene = nlohmann::json::array();
    for (const Shown& shown : sceneOf(stage)) {
        const Box box = game->host.onCanvas(stage, shown.bounds);
        scene.push_back({{"image", shown.image},
                         {"text", shown.text},
                         {"x", box.centre().x},
                         {"y", box.centre().y},
                         {"width", box.width()},
                         {"height", box.height()},
                         {"alpha", shown.alpha},
                         {"tint", {shown.tint.r, shown.tint.g, shown.tint.b}}});
    }
    const nlohmann::json report{{"now", game->app->engine.now().count()},
                                {"state", nameOf(game->app->currentState())},
                                {"input", game->app->buttonsActive()},
                                {"picturesPending", game->host.picturesPending()},
                                {"scene", scene}};
    const std::string text = report.dump();
    auto* const copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

__attribute__((export_name("pemberlin_free"))) void pemberlinFree(void* bytes) {
    std::free(bytes);
}
}

} // namespace pemberlin
