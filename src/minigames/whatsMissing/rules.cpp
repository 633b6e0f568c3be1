/*
 * Draws a turn's puzzle, then its choices, and picks the sound keys that go with it. While the
 * ladder has a rung for the stage and turn, the rung sets the row; otherwise the row is drawn
 * freely. The choices come out with the gaps' numbers first, so they need shuffling before they
 * are laid out. The question and the repeat prompt share one test of whether the puzzle is about
 * order.
 */
#include "minigames/whatsMissing/rules.h"

namespace pemberlin::whatsMissing {
namespace {

// Each of the three kinds has the same chance, however many patterns the mixed list holds.
GapPattern drawPattern(Random& random, const PatternKinds& kinds) {
    switch (random.between(1, 3)) {
    case 1: return kinds.onlyTheLast;
    case 2: return kinds.everyPlace;
    default: return random.pick(kinds.mixed);
    }
}

Puzzle drawAnyPuzzle(Random& random, std::vector<int>& prevStartingNum) {
    const int numSlots = random.between(3, 4);
    // The upper limit keeps the row within ten: four places start at 7 at the latest and end at
    // 10.
    const int startNum = drawWithoutRepeat(random, {1, 11 - numSlots}, prevStartingNum);
    Puzzle puzzle{startNum, drawPattern(random, numSlots == 3 ? patternsOfThree : patternsOfFour), numSlots};
    // A row of nothing but gaps keeps as many choices as places, which leaves no room for
    // distractors.
    if (!puzzle.isAllGaps()) {
        puzzle.numChoices = random.between(3, numSlots);
    }
    return puzzle;
}

/// A neighbour of the reference, or the reference itself. When those are all taken, the nearest that is not.
int drawDistractor(Random& random, int reference, std::span<const int> taken) {
    // From 10 the search starts two away, since nothing lies above it. From 5, with 5 and 6 taken,
    // the first round yields 4; with 4 taken too, the second looks at 3 and 7. The loop ends only
    // at a free number, so `taken` must not cover one to ten.
    for (int reach = reference == 10 ? 2 : 1;; ++reach) {
        if (const std::optional<int> number = drawFree(random, oneToTen.near(reference, reach), taken)) {
            return *number;
        }
    }
}

// This takes three gaps or more, with one in the last place: "__o_" passes, but "___o" and "o_o_"
// do not.
bool isAboutOrder(const Puzzle& puzzle) {
    return puzzle.gapsBeforeLast() >= 2 && puzzle.isGap(puzzle.numSlots() - 1);
}

} // namespace

// A rung leaves `prevStartingNum` untouched. `anyOneOfFour` is a marker and not a pattern, so it
// has to be replaced before the row is read.
Puzzle drawPuzzle(Random& random, ProgressStage stage, int turn, std::vector<int>& prevStartingNum) {
    const std::optional<Rung> rung = ladder.rungFor(stage, turn);
    if (!rung) {
        return drawAnyPuzzle(random, prevStartingNum);
    }
    return {rung->startNum.draw(random),
            rung->slots == anyOneOfFour ? random.pick(singleGapsOfFour) : rung->slots, rung->numChoices};
}

std::vector<int> drawChoices(Random& random, const Puzzle& puzzle) {
    std::vector<int> numbers;
    for (int place = 0; place < puzzle.numSlots(); ++place) {
        if (puzzle.isGap(place)) {
            numbers.push_back(puzzle.numberAt(place));
        }
    }
    // Counting on from the gaps moves the reference along the row. With "oo_" from 4 and three
    // choices, 6 is in already, and the distractors are drawn near 5 and then near 6. Given
    // numbers may be drawn too.
    for (auto choice = static_cast<int>(numbers.size()); choice < puzzle.numChoices; ++choice) {
        numbers.push_back(drawDistractor(random, puzzle.numberAt(choice), numbers));
    }
    return numbers;
}

void shuffleChoices(Engine& engine, std::vector<int>& numberOptions) {
    engine.randomizeTable(numberOptions);
    const auto count = static_cast<int>(numberOptions.size());
    // The numbers differ, so whatever is swapped to the front is larger than the smallest. With
    // two choices this rule would give their order away, so they are left as shuffled.
    if (count >= 3 && numberOptions.front() == std::ranges::min(numberOptions)) {
        std::swap(numberOptions.front(), numberOptions.at(engine.random.between(1, count - 1)));
    }
}

std::string_view drawQuestion(Random& random, const Puzzle& puzzle, int turn) {
    // With no earlier gap, the last place is the one that can be missing.
    if (puzzle.gapsBeforeLast() == 0) {
        return random.oneIn(2) ? "whatComesNext2" : "whatComesNext3";
    }
    if (!isAboutOrder(puzzle)) {
        return "whatsMissing";
    }
    return turn == 1 ? "canPutNumOrder" : "putNumOrder";
}

std::string_view repeatPrompt(const Puzzle& puzzle) {
    return isAboutOrder(puzzle) ? "putNumOrder" : "putMissingNumBelongs";
}

} // namespace pemberlin::whatsMissing
