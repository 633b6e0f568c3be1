// Pick 'em Up: the child drags as many items into a container as the guide asks for. No answer is wrong.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newPickEmUp();

} // namespace pemberlin
