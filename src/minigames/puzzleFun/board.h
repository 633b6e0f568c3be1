// Puzzle Fun: the choice of a turn's numerals, and of where each of them belongs and is blown to.
#pragma once

#include "minigames/puzzleFun/content.h"
#include "minigames/puzzleFun/layout.h"

namespace pemberlin::puzzleFun {

/// In the game group.
struct Pose {
    Point at;
    double rotation;
    double scale;
};

struct PiecePlan {
    int number;
    std::optional<Pose> slot; ///< a distractor has none
    Pose scattered;
};

Rung chooseRung(Random& random, ProgressStage stage, int turn);

/// All different: those that have a slot, and then the distractors.
std::vector<int> drawNumberOptions(Random& random, const Rung& rung);

/// Moves the numerals of awkward shape to the slots that suit them.
void seatNumerals(Random& random, const Arrangement& arrangement, std::span<int> slotNumerals);

/// The pieces in the order of their slots, and then the distractors.
std::vector<PiecePlan> planBoard(Random& random, const Rung& rung, LayoutClass layout);

} // namespace pemberlin::puzzleFun
