// Peek a Boo: which numbers a turn has, and where each turns up next.
#pragma once

#include "minigames/peekABoo/layout.h"

#include <bitset>

namespace pemberlin::peekABoo {

/// The number to find, and after it up to two others. `prevFindNumber` keeps the last stage from asking for a
/// number again before all ten have had their turn.
std::vector<int> drawNumbers(Random& random, ProgressStage stage, int turn, std::vector<int>& prevFindNumber);

/// By their places in `numberPositions`.
using SpotSet = std::bitset<numberPositions.size()>;

struct SpotChoice {
    std::size_t spot = 0;

    /// The lot fell on the waiting fish, which swims off even if its ride was taken and another spot chosen.
    bool startsFish = false;
};

/// Any spot that is not taken, each as likely as the other; the fish ride only while the fish is waiting.
SpotChoice chooseSpot(Random& random, SpotSet taken, bool isFishWaiting);

} // namespace pemberlin::peekABoo
