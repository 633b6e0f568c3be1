/*
 * Tests how a puzzleFun board comes about, from the rung of a stage and turn, through the numerals
 * drawn for it and their order in the slots, to the finished plan with places. Random choices are
 * repeated from fixed seeds and their outcomes compared as sets or shares. Throughout, the
 * numerals that have a slot come first and the distractors follow, and the tests split the lists
 * at numSlots.
 */
#include "minigames/puzzleFun/board.h"
#include "support/testing.h"

#include <map>
#include <set>

namespace pemberlin::puzzleFun {
namespace {

using testing::Pair;
using testing::SizeIs;

/// Such as "2 3 1 4".
std::string describe(std::span<const int> numbers) {
    std::string text;
    for (const int number : numbers) {
        // The space goes before each number but the first, so the text has none at its ends and
        // can serve as a key.
        text += (text.empty() ? "" : " ") + std::to_string(number);
    }
    return text;
}

TEST(PuzzleFunBoard, EveryRungDrawsDifferentNumeralsAndDistractorsFromBesideThem) {
    using enum ProgressStage;
    struct Case {
        ProgressStage stage;
        int turn;
        // Least and greatest numeral that may have a slot. At stage0, turn 3, these are 4 and 5,
        // and the one distractor is 3 or 6, from just outside.
        Range slotted;
        std::set<int> distractors; ///< all that come up
    };
    Random random(7);
    for (const auto& [stage, turn, slotted, distractors] : std::vector<Case>{
             {stage0, 1, {1, 1}, {}},
             {stage0, 3, {4, 5}, {3, 6}},
             {stage0, 9, {1, 5}, {}},
             {stage33, 4, {1, 5}, {1, 2, 3, 4, 5}},
             {stage33, 7, {6, 10}, {6, 7, 8, 9, 10}},
             {stage66, 6, {1, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
         }) {
        SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage) << ", turn " << turn);
        const Rung rung = chooseRung(random, stage, turn);
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            const std::vector<int> numbers = drawNumberOptions(random, rung);
            ASSERT_EQ(std::ssize(numbers), rung.numSlots + rung.incorrectChoices);
            // Holds across both parts of the list: a distractor may not repeat a numeral that has
            // a slot, even where both come from the same range.
            ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size()) << describe(numbers);
            for (const int number : std::span(numbers).first(rung.numSlots)) {
                ASSERT_TRUE(slotted.contains(number)) << describe(numbers);
            }
            seen.insert(numbers.begin() + rung.numSlots, numbers.end());
        }
        // Equal sets check both ways: no distractor from elsewhere, and each expected one seen
        // within 300 draws.
        EXPECT_EQ(seen, distractors);
    }
}

TEST(PuzzleFunBoard, TheLastStageKeepsTheDistractorsToTheirSlotCount) {
    Random random(11);
    std::map<int, std::set<int>> distractorsBySlots;
    for (int draw = 0; draw < 2000; ++draw) {
        // The turn runs through 1 to 12 again and again, so the limits hold however far the last
        // stage has gone.
        const Rung rung = chooseRung(random, ProgressStage::stage100, 1 + draw % 12);
        ASSERT_EQ(rung.range.least, 1);
        ASSERT_EQ(rung.range.greatest, 10);
        distractorsBySlots[rung.numSlots].insert(rung.incorrectChoices);
    }
    // Two slots come with two distractors each time, three slots with at most one and four with at
    // most two.
    EXPECT_THAT(distractorsBySlots, ElementsAre(Pair(2, ElementsAre(2)), Pair(3, ElementsAre(0, 1)),
                                                Pair(4, ElementsAre(0, 1, 2))));
}

TEST(PuzzleFunBoard, AwkwardNumeralsTakeTheSlotsThatSuitThem) {
    struct Case {
        const Arrangement* arrangement;
        std::vector<int> drawn;
        std::map<std::string, int> eighths; ///< how often each order comes out, in eighths
    };
    // For the square, {10, 2, 3, 4} should give "2 10 3 4" in 5 of 8 draws, which is 5000 of 8000,
    // and "2 3 4 10" in the other 3000, each within 200.
    for (const auto& [arrangement, drawn, eighths] : std::vector<Case>{
             {&diamond, {1, 2, 3, 4}, {{"2 3 1 4", 8}}},
             {&diamond, {10, 2, 1, 3}, {{"2 1 3 10", 8}}},
             {&diamond, {9, 2, 3, 4}, {{"2 9 3 4", 8}}},
             {&diamond, {3, 7, 9, 10}, {{"9 3 7 10", 4}, {"3 7 9 10", 4}}},
             {&diamond, {7, 9, 10, 3}, {{"9 7 3 10", 4}, {"7 9 3 10", 4}}},
             {&square, {10, 2, 3, 4}, {{"2 10 3 4", 5}, {"2 3 4 10", 3}}},
             {&triangle, {10, 2, 3}, {{"2 3 10", 8}}},
             {&pair, {10, 2}, {{"10 2", 8}}},
         }) {
        SCOPED_TRACE(describe(drawn));
        // Seeded anew for each case, so adding or moving a case leaves the draws of the others as
        // they were.
        Random random(3);
        std::map<std::string, int> seen;
        constexpr int draws = 8000;
        for (int draw = 0; draw < draws; ++draw) {
            // seatNumerals reorders the numbers in place, so each draw needs its own copy of the
            // drawn order.
            std::vector<int> seats = drawn;
            seatNumerals(random, *arrangement, seats);
            ++seen[describe(seats)];
        }
        // An order missing from the table fails here, however rare it is.
        ASSERT_EQ(seen.size(), eighths.size());
        for (const auto& [order, share] : eighths) {
            EXPECT_NEAR(seen[order], draws * share / 8.0, draws / 40.0) << order;
        }
    }
}

TEST(PuzzleFunBoard, NoTwoNumeralsShareAPlace) {
    Random random(5);
    for (const LayoutClass layout : {LayoutClass::tablet, LayoutClass::phone960, LayoutClass::wide}) {
        for (int draw = 0; draw < 500; ++draw) {
            const Rung rung = chooseRung(random, ProgressStage::stage100, 1);
            const std::vector<PiecePlan> plans = planBoard(random, rung, layout);
            ASSERT_EQ(std::ssize(plans), rung.numSlots + rung.incorrectChoices);
            std::set<std::pair<double, double>> places;
            for (const PiecePlan& plan : plans) {
                // The number of places so far serves as the index of the plan, which works as long
                // as no two coincide. With two slots and two distractors, plans 0 and 1 must have
                // a slot and plans 2 and 3 none.
                ASSERT_EQ(plan.slot.has_value(), std::ssize(places) < rung.numSlots);
                places.insert({plan.scattered.at.x, plan.scattered.at.y});
            }
            ASSERT_EQ(places.size(), plans.size()) << "each numeral has a place of its own";
        }
    }

    // One slot: the numeral rests on one of the nine single places, and the slot of 1 is a little larger on a
    // tablet than on the smaller phone.
    for (const auto& [layout, scale] : {std::pair{LayoutClass::tablet, 1.1}, {LayoutClass::phone960, 1.0}}) {
        const std::vector<PiecePlan> plans =
            planBoard(random, chooseRung(random, ProgressStage::stage0, 1), layout);
        // Has to stop the test on failure, since the next lines read the first plan.
        ASSERT_THAT(plans, SizeIs(1));
        EXPECT_EQ(plans[0].slot->at, (Point{halfW + 98, halfH + 7}));
        EXPECT_DOUBLE_EQ(plans[0].slot->scale, scale);
    }
}

} // namespace
} // namespace pemberlin::puzzleFun
