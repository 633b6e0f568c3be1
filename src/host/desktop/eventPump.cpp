/*
 * Empties SDL's event queue on each call of the public `deliver` and passes the events on to the
 * engine's `Input` as touches, keys and axis values. Mouse and fingers meet in `deliverTouch`,
 * which turns window pixels into places on the game's screen. What the main switch does not know
 * goes on to `deliverController`. The engine and the window are held by reference, so both must
 * outlive the pump.
 */
#include "host/desktop/eventPump.h"

#include "host/graphics/screenFit.h"
#include "host/keyMap.h"

#include <SDL.h>

namespace pemberlin {
namespace {

/// The mouse is one more finger.
constexpr std::int64_t mouseFinger = -1;

KeyPhase phaseOf(Uint8 state) {
    return state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up;
}

} // namespace

EventPump::EventPump(Engine& engine, const Window& window, Controls controls)
    : input(engine.input), visible(engine.stage.viewport().visible), window(window), controls(controls) {
    // Once this part of SDL is up, it reports controllers that are already plugged in as added, so
    // they are opened by the same path as later ones.
    if (controls != Controls::keyboard) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool EventPump::deliver() {
    // A request to quit returns at once and leaves the rest of the queue undelivered.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        deliver(event);
    }
    // A stick that is held against its rim sends no events, yet must go on counting as pushed.
    for (const AxisEvent& axis : stick) {
        if (axis.value != 0) {
            input.axes.post(axis);
        }
    }
    return true;
}

void EventPump::deliver(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            deliverTouch(mouseFinger,
                         event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                         window.pixelAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        deliverTouch(mouseFinger, TouchPhase::moved, window.pixelAt(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN: deliverFinger(event, TouchPhase::began); break;
    case SDL_FINGERMOTION: deliverFinger(event, TouchPhase::moved); break;
    case SDL_FINGERUP: deliverFinger(event, TouchPhase::ended); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        input.keys.post(
            keyboardKey(controls, SDL_GetKeyName(event.key.keysym.sym), phaseOf(event.key.state)));
        break;
    case SDL_WINDOWEVENT:
        // The release of a finger or button may go elsewhere once the window has lost the focus,
        // which would leave a touch held down for good.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            input.cancelTouch();
        }
        break;
    default: deliverController(event);
    }
}

void EventPump::deliverTouch(std::int64_t finger, TouchPhase phase, Point pixel) {
    // The fit is worked out anew for each touch, because the window can change its size at any
    // time. A touch for which it gives no place is dropped.
    if (const auto onScreen = ScreenFit(visible, window.size()).touchAt(pixel, phase, visible)) {
        input.finger(finger, phase, *onScreen);
    }
}

void EventPump::deliverFinger(const SDL_Event& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        const PixelSize size = window.size();
        // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 pixels
        // wide is pixel 640.
        deliverTouch(event.tfinger.fingerId, phase,
                     {double{event.tfinger.x} * size.width, double{event.tfinger.y} * size.height});
    }
}

void EventPump::deliverController(const SDL_Event& event) {
    switch (event.type) {
    // Here `which` is a device index, but on removal it is an instance id, hence the lookup before
    // closing.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // A controller that is gone sends no more axis events, so its last position would
        // otherwise be posted at every call.
        stick[0].value = stick[1].value = 0;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* const name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (const auto key = controllerKey(name != nullptr ? name : "", phaseOf(event.cbutton.state))) {
            input.keys.post(*key);
        }
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            // The axis runs from -32768 to 32767, so its lowest value divides to slightly less
            // than -1 and is cut to -1.0.
            stick.at(event.caxis.axis).value =
                std::max(-1.0, 1.0 * event.caxis.value / SDL_JOYSTICK_AXIS_MAX);
        }
        break;
    default: break;
    }
}

} // namespace pemberlin
