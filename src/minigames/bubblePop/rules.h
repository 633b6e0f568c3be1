// Bubble Pop: how many containers a turn has, and how many items each holds.
#pragma once

#include "minigames/common/draws.h"

namespace pemberlin::bubblePop {

/// The containers' counts, all different, with the one that is asked for first. `prevBubbleAnswer` keeps the
/// last stage from repeating itself; the caller keeps it for the run.
std::vector<int> drawCounts(Random& random, ProgressStage stage, int turn,
                            std::vector<int>& prevBubbleAnswer);

} // namespace pemberlin::bubblePop
