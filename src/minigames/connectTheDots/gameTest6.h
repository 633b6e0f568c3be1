// Connect the Dots: the child touches numbered dots in order, and their outline turns into a picture.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newConnectTheDots();

} // namespace pemberlin
