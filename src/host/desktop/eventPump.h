// Hands what happens at the window, the keyboard and the controllers to the engine.
#pragma once

#include "engine/engine.h"
#include "host/desktop/window.h"
#include "host/deviceProfiles.h"

union SDL_Event;

namespace pemberlin {

class EventPump {
public:
    EventPump(Engine& engine, const Window& window, Controls controls);

    /// Delivers all that has happened. False when the game is asked to end.
    bool deliver();

private:
    void deliver(const SDL_Event& event);
    void deliverTouch(std::int64_t finger, TouchPhase phase, Point pixel);
    void deliverFinger(const SDL_Event& event, TouchPhase phase);
    void deliverController(const SDL_Event& event);

    Input& input;
    Box visible;
    const Window& window;
    Controls controls;
    std::array<AxisEvent, 2> stick{{{"leftX"}, {"leftY"}}}; ///< where it stands, by SDL's axis numbers
};

} // namespace pemberlin
