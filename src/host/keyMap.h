// What the keyboard's keys and a controller's buttons are called on the device that the game runs as, for
// the desktop's window and the browser's page alike, which both give the keys by the desktop's names.
#pragma once

#include "engine/input.h"
#include "host/deviceProfiles.h"

namespace pemberlin {

/// `name` is SDL's name of the key, in any case. On a TV the arrows are the remote's, Return and Space
/// choose, and Escape and Backspace go back.
KeyEvent keyboardKey(Controls controls, std::string name, KeyPhase phase);

/// `name` is SDL's name of the button, such as "dpup"; nothing for one that the game has no name for.
std::optional<KeyEvent> controllerKey(std::string_view name, KeyPhase phase);

} // namespace pemberlin
