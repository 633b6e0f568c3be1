// What's Missing as it is seen: the row with its gaps, and the choices above it.
#pragma once

#include "player/player.h"

namespace pemberlin {

struct SequenceBoard {
    struct Place {
        Point at;
        int number; ///< for a gap, the one that belongs there
        bool isGap;
    };

    explicit SequenceBoard(const Harness& game);

    /// Those whose numbers are among the choices that show.
    std::vector<Place> gaps() const;

    /// Throws when no choice carries that number.
    Point choice(int number) const;

    std::vector<Place> row;             ///< from left to right
    std::vector<WrittenNumber> choices; ///< likewise
};

} // namespace pemberlin
