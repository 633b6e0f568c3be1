// The nine games.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

Minigames newMinigames();

} // namespace pemberlin
