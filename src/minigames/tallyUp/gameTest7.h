// Tally Up: the child sees a group of items, may count them by touch, and picks the numeral that says how
// many.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newTallyUp();

} // namespace pemberlin
