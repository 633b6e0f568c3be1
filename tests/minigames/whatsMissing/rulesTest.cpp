/*
 * Draws puzzles, choices, questions and poses for What's Missing straight from its rules and
 * layout, without playing a lesson. Because the draws are random, the tests repeat them, gather
 * the results in sets and compare those with all that may come. A puzzle is a first number, a
 * pattern in which an underscore is a gap, and a number of choices; the choices are drawn from the
 * puzzle and only then shuffled.
 */
#include "minigames/whatsMissing/rules.h"
#include "minigames/whatsMissing/layout.h"
#include "support/testing.h"

#include <set>

namespace pemberlin::whatsMissing {
namespace {

using testing::UnorderedElementsAre;

/// Such as "2 o_oo 3": the first number, the pattern and the number of choices.
std::string describe(const Puzzle& puzzle) {
    return std::to_string(puzzle.startNum) + " " + std::string(puzzle.slots) + " " +
           std::to_string(puzzle.numChoices);
}

TEST(WhatsMissingRules, EachRungGivesAllOfItsRowsAndNoOthers) {
    using enum ProgressStage;
    struct Case {
        ProgressStage stage;
        int turn;
        std::set<std::string> rows;
    };
    Random random;
    std::vector<int> history;
    for (const auto& [stage, turn, rows] : std::vector<Case>{
             {stage0, 1, {"1 oo_ 2"}},
             {stage0, 9, {"4 ___ 3"}},
             {stage33, 5, {"7 ooo_ 2"}},
             {stage66, 2, {"2 _ooo 2", "2 o_oo 2", "2 oo_o 2", "2 ooo_ 2"}},
             {stage66, 3, {"1 ____ 4", "2 ____ 4"}},
             {stage66, 7, {"5 o_o 3", "6 o_o 3", "7 o_o 3", "8 o_o 3"}},
         }) {
        std::set<std::string> drawn;
        // The sets are compared whole, so a row that never comes fails as surely as one that
        // should not. The widest rung here has four rows, for which a hundred draws are plenty.
        for (int draw = 0; draw < 100; ++draw) {
            drawn.insert(describe(drawPuzzle(random, stage, turn, history)));
        }
        EXPECT_EQ(drawn, rows);
    }
}

TEST(WhatsMissingRules, TheLastStageDrawsEveryPuzzleAndEachCanBeSolved) {
    EngineHarness harness;
    Random random;
    std::vector<int> history;
    std::set<std::string> drawn;
    // There are 8 * 7 + 7 * 13 = 147 puzzles, so each comes about 136 times on average if they are
    // drawn evenly.
    for (int draw = 0; draw < 20000; ++draw) {
        // Copied before the draw, so that the new first number is compared with the earlier ones
        // and not with itself.
        const std::vector<int> before = history;
        const Puzzle puzzle = drawPuzzle(random, ProgressStage::stage100, 1, history);
        drawn.insert(describe(puzzle));
        SCOPED_TRACE(describe(puzzle));
        // A row of three can start at 1 to 8 and a row of four at 1 to 7, which is 11 less the
        // slots. While the history is shorter than that, some start is still unused and must be
        // preferred.
        if (std::ssize(before) < 11 - puzzle.numSlots()) {
            ASSERT_THAT(before, Not(Contains(puzzle.startNum)));
        }

        std::vector<int> choices = drawChoices(random, puzzle);
        shuffleChoices(harness.engine(), choices);
        const std::set<int> different(choices.begin(), choices.end());
        ASSERT_EQ(std::ssize(different), puzzle.numChoices);
        ASSERT_TRUE(*different.begin() >= 1 && *different.rbegin() <= 10);
        // The row of choices must not begin with its smallest number, whatever the shuffle does.
        ASSERT_NE(choices.front(), *different.begin());
        for (int place = 0; place < puzzle.numSlots(); ++place) {
            ASSERT_TRUE(!puzzle.isGap(place) || different.contains(puzzle.numberAt(place)));
        }
    }
    // Seven patterns of three; six of four with three or four choices, and the one that is all gaps.
    EXPECT_EQ(drawn.size(), 8U * 7 + 7 * (6 * 2 + 1));
}

TEST(WhatsMissingRules, DistractorsComeFromTheirWindowOrElseFromNextToIt) {
    // Gathers what the last choice can be over many draws. The choices are not shuffled here, so
    // the last one is still the distractor that was drawn last.
    const auto lastChoices = [](const Puzzle& puzzle) {
        Random random;
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> choices = drawChoices(random, puzzle);
            drawn.insert(choices.back());
            // Among the puzzles below only the one starting at 7 can end on a 7, and then 8 must
            // have been taken already.
            EXPECT_TRUE(choices.back() != 7 || std::ranges::count(choices, 8) == 1)
                << "the window was not full";
        }
        return drawn;
    };
    EXPECT_THAT(lastChoices({1, "oo_", 2}), UnorderedElementsAre(1, 2));
    EXPECT_THAT(lastChoices({2, "_ooo", 2}), UnorderedElementsAre(3, 4));
    // The gaps are 8 and 10, which take two of the three choices, so only 9 is left for the
    // distractor.
    EXPECT_THAT(lastChoices({8, "_o_", 3}), UnorderedElementsAre(9));
    EXPECT_THAT(lastChoices({8, "o__", 3}), UnorderedElementsAre(8));
    EXPECT_THAT(lastChoices({7, "ooo_", 4}), UnorderedElementsAre(7, 8, 9));
}

TEST(WhatsMissingRules, TheQuestionDependsOnWhereTheGapsAre) {
    Random random;
    // Joins the question and the prompt that repeats it, so one comparison covers both.
    const auto said = [&random](GapPattern slots, int turn) {
        const Puzzle puzzle{1, slots, 3};
        return std::string(drawQuestion(random, puzzle, turn)) + " " + std::string(repeatPrompt(puzzle));
    };
    EXPECT_THAT(said("ooo_", 1), testing::MatchesRegex("whatComesNext[23] putMissingNumBelongs"));
    for (const GapPattern slots : {"o_o", "_o_", "o__", "__o", "_o_o", "_oo_"}) {
        EXPECT_EQ(said(slots, 1), "whatsMissing putMissingNumBelongs") << slots;
    }
    // With nothing but gaps the first turn asks in its own words and the second already uses those
    // of the repeat.
    EXPECT_EQ(said("___", 1), "canPutNumOrder putNumOrder");
    EXPECT_EQ(said("____", 2), "putNumOrder putNumOrder");
}

TEST(WhatsMissingLayout, PlacesEveryKindInOrderAndPrefersAKindsOwnAdjustments) {
    const auto isLeftToRight = [](const std::vector<Pose>& poses) {
        return std::ranges::is_sorted(poses, {}, [](const Pose& pose) { return pose.at.x; });
    };
    for (const LayoutClass layout : {LayoutClass::tablet, LayoutClass::phone960, LayoutClass::wide}) {
        for (const SequenceImageOption& kind : game9ImageOptions) {
            for (const int count : {2, 3, 4}) {
                EXPECT_TRUE(isLeftToRight(choicePoses(layout, kind.id, count)));
                // Choices may be two, but the rows in these tests have three or four slots, so
                // slots are not asked for with two.
                EXPECT_TRUE(count == 2 || isLeftToRight(slotPoses(layout, kind.id, count)));
            }
        }
    }
    EXPECT_DOUBLE_EQ(slotPoses(LayoutClass::tablet, "Mug", 3).front().scale, 0.93 * 1.033);
    EXPECT_DOUBLE_EQ(slotPoses(LayoutClass::wide, "Mug", 3).front().scale, 0.965 * 1.2);
    EXPECT_TRUE(isNear(choicePoses(LayoutClass::phone960, "Pineapple", 4).back().at, {451, 123}));
}

} // namespace
} // namespace pemberlin::whatsMissing
