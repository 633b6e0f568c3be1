// Let's Count: the child touches the items one by one, and hears them counted. There is no wrong answer.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newLetsCount();

} // namespace pemberlin
