// Tally Up: how many items a turn shows, and which numerals are offered for them.
#pragma once

#include "minigames/common/draws.h"

namespace pemberlin::tallyUp {

/// The total first, and after it the other numerals, all different and close to it. `prevNumImagesSeven`
/// keeps the last stage from repeating a total before all ten have come; the caller empties it at each
/// lesson.
std::vector<int> drawNumbers(Random& random, ProgressStage stage, int turn,
                             std::vector<int>& prevNumImagesSeven);

} // namespace pemberlin::tallyUp
