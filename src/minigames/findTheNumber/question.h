// Find the Number: which numerals a `choose` step asks for, which others it shows, and where each stands.
#pragma once

#include "minigames/findTheNumber/content.h"

namespace pemberlin {
class Engine;
} // namespace pemberlin

namespace pemberlin::findTheNumber {

/// The targets that were drawn last, kept for the run so that the next draw differs.
struct LastTargets {
    int prevGameTwoCount = 0;
    int prevSecondGameCount = 0;
};

/// The step's own, or else any number and, at even odds, a second one.
Targets drawTargets(Random& random, const ModeOption& step, LastTargets& last);

/// The numbers that are shown, in the order of their places. A 10 takes one of the first two, which have
/// room.
std::vector<int> drawNumberOptions(Engine& engine, const ModeOption& step, Targets targets);

struct Choice {
    int number;
    Point at; ///< in the game group
    double rotation;
    double scale;
};

std::vector<Choice> placeChoices(Random& random, std::span<const int> numberOptions);

} // namespace pemberlin::findTheNumber
