// Where two things lie close: the room between them, and taps in the corners of their pictures that overlap,
// which a child may touch reaching for either.
#pragma once

#include "drive/gameHarness.h"

namespace pemberlin {

struct GapTaps {
    int taps = 0;            ///< one in the middle of each place where two items' boxes overlap
    int mostNumbersSaid = 0; ///< by the game, for any one of those taps
};

/// Two numerals side by side with less room than this between their boxes read as one number, as a 9 beside
/// a 10 reads "910".
inline constexpr double leastRoomBetweenNumerals = 20;

/// The room between two upright boxes, across or down, whichever is larger; below 0 they overlap.
double gapBetween(const Box& a, const Box& b);

/// Each two of these that stand closer than `least`, named with the room between them; empty when none do.
std::vector<std::string> tooClose(const std::vector<Shown>& shown, double least);

/// Taps them one at a time, a little apart, and listens to what each is answered with.
GapTaps tapBetween(GameHarness& game, const std::vector<Shown>& items);

} // namespace pemberlin
