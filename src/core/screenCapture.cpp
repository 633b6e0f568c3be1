/*
 * Turns each release of the key "t" into a picture of the screen. The listener set up in the
 * constructor calls `capture`, which grabs the stage, shows the shot on it for 100 ms and then
 * saves it under a name that was made when the shot was taken.
 */
#include "core/screenCapture.h"

#include "engine/engine.h"

#include <ctime>

namespace pemberlin {

ScreenCapture::ScreenCapture(Engine& engine, const Platform& platform)
    : engine(engine), platform(platform), scope(engine) {
    scope.on(engine.input.keys, [this](const KeyEvent& event) {
        if (event.phase == KeyPhase::up && event.keyName == "t") {
            capture();
        }
    });
}

void ScreenCapture::capture() {
    Stage& stage = engine.stage;
    const std::optional<PictureId> id = platform.graphics.captureScreen(stage);
    if (!id) {
        return;
    }
    const auto picture = std::make_shared<const Picture>(Picture{fileName(), id});
    const Box screen = stage.viewport().visible;
    const Node image =
        stage.newImage(stage.root(), *picture, {screen.width(), screen.height()}, screen.centre());
    // The callback shares ownership of the picture, so the path is still there after `capture` has
    // returned.
    scope.after(100ms, [this, picture, image, capture = *id] {
        image->destroy();
        platform.graphics.saveCapture(capture, picture->path);
    });
}

std::string ScreenCapture::fileName() const {
    const std::time_t seconds = engine.clockSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);

    const Device& device = platform.device;
    std::string name = std::to_string(device.pixelWidth) + "x" + std::to_string(device.pixelHeight) + "_";
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the two additions.
    for (const int field :
         {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec}) {
        name += std::to_string(field);
    }
    return name + ".png";
}

} // namespace pemberlin
