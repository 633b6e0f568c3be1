// Find the Number: numerals are shown and named one by one, and then the child picks them out among others.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newFindTheNumber();

} // namespace pemberlin
