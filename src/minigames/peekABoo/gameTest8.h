// Peek a Boo: numbers peek out of an aquarium, and the child touches the one that the guide asks for.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newPeekABoo();

} // namespace pemberlin
