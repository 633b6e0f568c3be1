/*
 * Plans a board as a list of pieces, each with a number, a starting pose and, if it belongs on the
 * board, a slot. `planBoard` draws the numbers, picks an arrangement, reorders the numbers that
 * get slots, and then deals out the starting places. The order of the number list carries the
 * meaning throughout: the first ones fill the slots in turn, the rest are distractors.
 */
#include "minigames/puzzleFun/board.h"

#include <string>

namespace pemberlin::puzzleFun {
namespace {

/// Walks the places once, and moves `number` to the place that `target` names, counted from 1, wherever it is
/// met. Moved to a later place, it is met again.
template <typename Target> void reseat(std::span<int> seats, int number, Target target) {
    for (auto seat = seats.begin(); seat != seats.end(); ++seat) {
        if (*seat != number) {
            continue;
        }
        // The numbers in between close up by one place and keep their order: moving 1 to the third
        // place turns 1, 5, 6, 7 into 5, 6, 1, 7. A target must lie within the seats.
        if (const auto to = seats.begin() + (target() - 1); to < seat) {
            std::rotate(to, seat, seat + 1);
        } else {
            std::rotate(seat, seat + 1, to + 1);
        }
    }
}

void seatInDiamond(Random& random, std::span<int> seats) {
    // Looks at the seats as they are when called, and needs four of them. Each rule may shift what
    // an earlier one placed: from 1, 10, 7, 9 the first gives 10, 7, 1, 9, and moving 10 to the
    // end then slides 1 to second.
    const auto isTenLast = [seats] { return seats[3] == 10; };
    reseat(seats, 1, [] { return 3; });
    reseat(seats, 10, [] { return 4; });
    reseat(seats, 7, [&] { return random.oneIn(2) || isTenLast() ? 2 : 4; });
    reseat(seats, 9, [&] {
        const bool isSevenSecond = seats[1] == 7;
        // With 10 last, the fourth place is never offered to 9, and a 7 in second leaves it first
        // or third.
        if (isTenLast() && isSevenSecond) {
            return random.oneIn(2) ? 1 : 3;
        }
        return random.oneIn(2) || isTenLast() || !isSevenSecond ? 2 : 4;
    });
}

const Arrangement& chooseArrangement(Random& random, int numSlots) {
    switch (numSlots) {
    case 1: return single;
    case 2: return pair;
    case 3: return triangle;
    default: return random.oneIn(2) ? square : diamond;
    }
}

Pose poseOf(int number, const Place& place, Adjustment adjustment = {}) {
    return {boardCentre + place.at + adjustment.shift, place.rotation,
            place.factor * slotNumber(number).scale * adjustment.factor};
}

Adjustment adjustmentFor(int number, const Arrangement& arrangement) {
    if (number == 10) {
        return arrangement.forTen;
    }
    return number == 1 ? arrangement.forOne : Adjustment{};
}

} // namespace

Rung chooseRung(Random& random, ProgressStage stage, int turn) {
    if (const std::optional<Rung> rung = ladder.rungFor(stage, turn)) {
        return *rung;
    }
    const int numSlots = random.between(2, 4);
    // Two slots always get two distractors, three get none or one, four get up to two, so a board
    // has three to six pieces.
    return {oneToTen, numSlots, numSlots == 2 ? 2 : random.between(0, numSlots - 2)};
}

std::vector<int> drawNumberOptions(Random& random, const Rung& rung) {
    std::vector<int> numbers;
    fillWithFree(random, rung.range, numbers, rung.numSlots);

    // Where the slots use up their range, its neighbours distract.
    const Range widened{std::max(1, rung.range.least - 1), std::min(10, rung.range.greatest + 1)};
    // The count is the total, slots included. A range of 1 to 3 with three slots has no number
    // left over, so the distractor is drawn from 1 to 4 and can only be 4.
    fillWithFree(random, rung.range.size() <= rung.numSlots ? widened : rung.range, numbers,
                 rung.numSlots + rung.incorrectChoices);
    return numbers;
}

void seatNumerals(Random& random, const Arrangement& arrangement, std::span<int> slotNumerals) {
    // Arrangements are told apart by address, so they must be passed on by reference; a copy would
    // match none and leave the order as drawn.
    if (&arrangement == &triangle) {
        reseat(slotNumerals, 10, [] { return 3; });
    } else if (&arrangement == &square) {
        reseat(slotNumerals, 10, [&] { return random.oneIn(2) ? 2 : 4; });
    } else if (&arrangement == &diamond) {
        seatInDiamond(random, slotNumerals);
    }
}

std::vector<PiecePlan> planBoard(Random& random, const Rung& rung, LayoutClass layout) {
    std::vector<int> numberOptions = drawNumberOptions(random, rung);
    const Arrangement& arrangement = chooseArrangement(random, rung.numSlots);
    std::string freePlaces(rung.incorrectChoices > 0 ? arrangement.setWithDistractors
                                                     : random.pick(arrangement.sets));
    // Must come before the pieces are made, as a number's index decides its slot.
    seatNumerals(random, arrangement, std::span(numberOptions).first(arrangement.slots.size()));

    std::vector<PiecePlan> pieces;
    for (const int number : numberOptions) {
        std::optional<Pose> slot;
        // The number of pieces so far is the index of this one; past the last slot, `slot` stays
        // empty.
        if (pieces.size() < arrangement.slots.size()) {
            slot = poseOf(number, arrangement.slots[pieces.size()].on(layout),
                          adjustmentFor(number, arrangement));
        }
        const char letter = random.pick(freePlaces);
        // A letter is used once, so no two pieces start in the same place. 'C' stands for
        // `places[2]`, and the set needs a letter for every piece.
        std::erase(freePlaces, letter);
        pieces.push_back({number, slot, poseOf(number, arrangement.places[letter - 'A'].on(layout))});
    }
    return pieces;
}

} // namespace pemberlin::puzzleFun
