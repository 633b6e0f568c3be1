// Bubble Pop: the child pops the container that holds as many items as the guide asks for.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newBubblePop();

} // namespace pemberlin
