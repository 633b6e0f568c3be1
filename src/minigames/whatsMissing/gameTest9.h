// What's Missing: a row of numbers has gaps, and the child drags the missing numbers into them.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newWhatsMissing();

} // namespace pemberlin
