// The platform in a browser's page: its canvas, its storage, its audio, its fetch. The page drives it: each
// animation frame, each touch and each key comes in through the functions that the module exports.
#pragma once

#include "engine/engine.h"
#include "engine/framePacer.h"
#include "host/web/webDisplay.h"
#include "host/web/webMixer.h"
#include "host/web/webNetwork.h"
#include "host/web/webStorage.h"
#include "host/web/webSystem.h"

namespace pemberlin {

class WebHost {
public:
    /// The device's facts are the page's at the touch that started the game.
    explicit WebHost(const Device& device);

    /// The screen that the next game starts on, once the last game has ended: what still plays of it stops,
    /// and what it still waits for is forgotten.
    void moveTo(const Device& next);

    Platform platform() { return {device, storage, display, mixer, network, system}; }

    /// Steps the engine for the time that has passed since the last frame, then draws into the canvas. The
    /// game's clock is held, as for a hidden page, past its quiet time until the page has every font and hit
    /// mask, and after the drawing context was given back: true while it is held.
    bool frame(Engine& engine, Millis elapsed, PixelSize canvas, Millis quietTime);

    /// The page's drawing context has been given back after it was lost: the game's clock is held, as by
    /// `frame`, until the pictures that it shows are there again.
    void graphicsRestored() { display.renewRenderer(); }

    /// Draws the stage as it is, into the canvas of the last frame.
    void draw(const Stage& stage) { display.drawFrame(stage, lastCanvas); }

    /// A finger or the mouse at a pixel of the canvas.
    void touch(Engine& engine, std::int64_t finger, TouchPhase phase, Point pixel) const;

    /// Where a box of the stage lies on the canvas, in its pixels.
    Box onCanvas(const Stage& stage, const Box& box) const;

    std::size_t picturesPending() const { return display.picturesPending(); }

private:
    MissingFileReport printingMissing();

    Device device;
    WebStorage storage;
    WebSystem system;
    WebDisplay display;
    WebMixer mixer;
    WebNetwork network;
    FramePacer pacer;
    PixelSize lastCanvas{1, 1};
};

} // namespace pemberlin
