/*
 * Draws the numbers of a turn and picks the spot where a number turns up next. Nothing is kept
 * here between calls: the caller holds the earlier draws and the set of taken spots.
 */
#include "minigames/peekABoo/rules.h"

#include "minigames/peekABoo/content.h"

#include <numeric>
#include <utility>

namespace pemberlin::peekABoo {
namespace {

/// Any number, hidden among one or both of its two nearest neighbours.
Rung drawRung(Random& random, std::vector<int>& prevFindNumber) {
    const int findNumber = drawWithoutRepeat(random, oneToTen, prevFindNumber);
    const bool isAtAnEnd = findNumber == oneToTen.least || findNumber == oneToTen.greatest;
    // A number at either end has neighbours on one side only, so the range reaches two away: 10
    // hides among 8 and 9, but 5 among 4 and 6.
    return {findNumber, random.between(1, 2), oneToTen.near(findNumber, isAtAnEnd ? 2 : 1)};
}

} // namespace

std::vector<int> drawNumbers(Random& random, ProgressStage stage, int turn,
                             std::vector<int>& prevFindNumber) {
    const std::optional<Rung> fixed = ladder.rungFor(stage, turn);
    const Rung rung = fixed ? *fixed : drawRung(random, prevFindNumber);
    // The number to find must stay first, since the turn reads it from the front.
    std::vector<int> numbers{rung.findNumber};
    fillWithFree(random, rung.wrongRange, numbers, 1 + rung.numWrongChoices);
    return numbers;
}

SpotChoice chooseSpot(Random& random, SpotSet taken, bool isFishWaiting) {
    std::array<std::size_t, numberPositions.size()> lots{};
    std::iota(lots.begin(), lots.end(), 0);

    SpotChoice choice;
    // The last lot fills the gap of the drawn one: if 3 is drawn from 0 to 13, lot 13 moves to
    // place 3 and the next draw runs from 0 to 12.
    for (int last = static_cast<int>(lots.size()) - 1; last >= 0; --last) {
        // A lot that has been drawn does not go back in.
        choice.spot = std::exchange(lots.at(random.between(0, last)), lots.at(last));
        const bool isFishRide = numberPositions.at(choice.spot).kind == SpotKind::fishRide;
        if (isFishRide && !isFishWaiting) {
            continue;
        }
        // Stays set even if the fish's spot is taken and another is drawn, so the fish may swim
        // without a rider.
        choice.startsFish = choice.startsFish || isFishRide;
        if (!taken[choice.spot]) {
            break;
        }
    }
    return choice;
}

} // namespace pemberlin::peekABoo
