// In the simulator, the keyboard stands in for a game controller.
#pragma once

#include "engine/input.h"

namespace pemberlin {

/// Gives a keyboard key the name of the controller button that it stands for; other keys stay as they are.
/// It must listen before the menus and the gate do.
void renameToControllerButton(KeyEvent& event);

} // namespace pemberlin
