// Taps where two things lie close: in the corners of their pictures that overlap, which a child may touch
// reaching for either.
#pragma once

#include "drive/gameHarness.h"

namespace pemberlin {

struct GapTaps {
    int taps = 0;            ///< one in the middle of each place where two items' boxes overlap
    int mostNumbersSaid = 0; ///< by the game, for any one of those taps
};

/// Taps them one at a time, a little apart, and listens to what each is answered with.
GapTaps tapBetween(GameHarness& game, const std::vector<Shown>& items);

} // namespace pemberlin
