// Turns a TV remote's native key codes into named keys that the menus can treat like touches.
#pragma once

#include "engine/scope.h"

#include <span>
#include <string_view>

namespace pemberlin {

/// The application-wide event `onFTVKey`.
struct FTVKeyEvent {
    enum class Phase { began, ended };

    std::string_view keyName;
    Phase phase;
    int nativeKeyCode;
    Millis time;
};

class Kavotel {
public:
    struct Key {
        int code;
        std::string_view name;
    };

    /// Listens from 100 ms on. It claims the keys that it knows, and leaves the others to the platform.
    Kavotel(Engine& engine, const Device& device, Signal<FTVKeyEvent>& onFTVKey);

private:
    bool translate(const KeyEvent& event);

    const Engine& engine;
    Signal<FTVKeyEvent>& onFTVKey;
    std::span<const Key> keyMap;
    Scope scope;
};

} // namespace pemberlin
