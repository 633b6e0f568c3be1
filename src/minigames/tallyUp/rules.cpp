/*
 * Takes the total and the number of choices from the ladder's rung, or from all ten numbers with
 * three or four choices where it has none, then adds free neighbours.
 */
#include "minigames/tallyUp/rules.h"

#include "minigames/tallyUp/content.h"

namespace pemberlin::tallyUp {

std::vector<int> drawNumbers(Random& random, ProgressStage stage, int turn,
                             std::vector<int>& prevNumImagesSeven) {
    const std::optional<Rung> fixed = ladder.rungFor(stage, turn);
    const Rung rung = fixed ? *fixed : Rung{oneToTen, random.between(3, 4)};
    const int numImages = drawWithoutRepeat(random, rung.numImages, prevNumImagesSeven);

    // Four around 1 or 10 have to reach further.
    const Range neighbours = oneToTen.near(numImages, 2);
    std::vector<int> numbers{numImages};
    // Four choices around 1 find only 1 to 3 within a reach of 2, so the reach grows to 3.
    fillWithFree(random, neighbours.size() < rung.numChoices ? oneToTen.near(numImages, 3) : neighbours,
                 numbers, rung.numChoices);
    return numbers;
}

} // namespace pemberlin::tallyUp
