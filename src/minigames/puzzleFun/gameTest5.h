// Puzzle Fun: bubbles blow the numerals out of their board, and the child drags each back to its own slot.
#pragma once

#include "lesson/minigame.h"

namespace pemberlin {

std::unique_ptr<MinigameModule> newPuzzleFun();

} // namespace pemberlin
