#include "host/web/webHost.h"

#include "host/graphics/screenFit.h"

namespace pemberlin {

WebHost::WebHost(const Device& device)
    : device(device), display(storage, printingMissing()), mixer(printingMissing()) {}

MissingFileReport WebHost::printingMissing() {
    return [this](std::string_view path) { system.print("Cannot load " + std::string(path) + "."); };
}

void WebHost::moveTo(const Device& next) {
    device = next;
    for (int channel = 1; channel <= Mixer::channelCount; ++channel) {
        mixer.stop(channel);
    }
    mixer.commit();
    network.forgetRequests();
}

bool WebHost::frame(Engine& engine, Millis elapsed, PixelSize canvas, Millis quietTime) {
    lastCanvas = canvas;
    if (display.learnLateMasks()) {
        engine.stage.reviewHitMasks();
    }
    // While start-up shows only its logo, the game waits for the logo's pictures, so that on a slow network
    // too it fades in whole and in step with its voice. For fonts and hit masks it waits only at the end of
    // that time, a step more than needed, so that no rounding of the game's time lets it slip past.
    const auto isHeld = [&] {
        return display.isRenewing() || (engine.now() < quietTime && display.isMissingPictures()) ||
               (!display.hasFontsAndMasks() && engine.now() + 2 * stepLength > quietTime);
    };
    const int steps = pacer.stepsFor(elapsed);
    for (int step = 0; step < steps && !isHeld(); ++step) {
        engine.step();
    }
    if (steps > 0 || display.isRenewing()) {
        display.drawFrame(engine.stage, canvas);
    }
    return isHeld();
}

void WebHost::touch(Engine& engine, std::int64_t finger, TouchPhase phase, Point pixel) const {
    const Box& visible = engine.stage.viewport().visible;
    if (const auto onScreen = ScreenFit(visible, lastCanvas).touchAt(pixel, phase, visible)) {
        engine.input.finger(finger, phase, *onScreen);
    }
}

Box WebHost::onCanvas(const Stage& stage, const Box& box) const {
    return ScreenFit(stage.viewport().visible, lastCanvas).toPixels.apply(box);
}

} // namespace pemberlin
