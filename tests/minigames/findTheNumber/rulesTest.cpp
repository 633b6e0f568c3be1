// The ladder and the draws, without a screen.
#include "core/screenMetrics.h"
#include "minigames/findTheNumber/modeLadder.h"
#include "minigames/findTheNumber/question.h"
#include "support/testing.h"

#include <set>

namespace pemberlin::findTheNumber {
namespace {

/// The steps of so many turns without a mistake.
std::vector<int> climb(ModeLadder& ladder, int& savedStep, int turns) {
    std::vector<int> steps;
    while (std::ssize(steps) < turns) {
        // A demonstration is finished, while any other turn is won and then raises the saved step.
        // A detour teaches too, yet it is won like a question, hence the second condition. The
        // step is noted before the turn ends, since ending it can move the ladder on.
        const bool isDemonstration = ladder.beginTurn().mode == Mode::teach && !ladder.isDetour();
        steps.push_back(ladder.step());
        if (isDemonstration) {
            ladder.finishDemonstration(savedStep);
        } else {
            ladder.win();
            ladder.raiseSavedStep(savedStep);
        }
    }
    return steps;
}

TEST(ModeLadder, LoopsAtTheTopAndTheSavedStepFollowsOneAtATime) {
    struct Case {
        int first;
        int saved;
        std::vector<int> steps;
        int savedAfter;
    };
    // Copied per case because climb raises lesson.saved. From step 6 with 3 saved, three turns
    // reach step 8 but lift the saved step only to 6. Step 20 repeats: begun at 19, five turns at
    // 20 come before the first at 21. A first step of 27 is played as 21.
    for (Case lesson : std::vector<Case>{
             {1, 1, {1, 2, 3, 4}, 5},
             {6, 3, {6, 7, 8}, 6},
             {18, 18, {18, 19, 20, 20, 20, 20}, 20},
             {19, 19, {19, 20, 20, 20, 20, 20, 21, 21, 21}, 21},
             {20, 20, {20, 21, 21, 21}, 22},
             {27, 22, {21, 21}, 22},
         }) {
        ModeLadder ladder(lesson.first);
        EXPECT_EQ(climb(ladder, lesson.saved, static_cast<int>(lesson.steps.size())), lesson.steps);
        EXPECT_EQ(lesson.saved, lesson.savedAfter) << "from step " << lesson.first;
    }
}

TEST(ModeLadder, TeachesAMissedNumberAndComesBackWithoutCountingTheDetour) {
    int saved = 19;
    ModeLadder ladder(saved);
    // Plays 19 once and 20 four times. The nine detours below leave that count alone, so one more
    // turn at 20 completes the five and 21 follows.
    climb(ladder, saved, 5);
    EXPECT_FALSE(ladder.takeDetour(1));
    for (int missed = 2; missed <= 10; ++missed) {
        ASSERT_TRUE(ladder.takeDetour(missed));
        // The teaching step of a number is twice the number less 2: 2 is taught at step 2, 10 at
        // step 18.
        EXPECT_THAT(climb(ladder, saved, 1), ElementsAre(2 * missed - 2));
    }
    EXPECT_THAT(climb(ladder, saved, 2), ElementsAre(20, 21));
}

TEST(FindTheNumberDraws, NeverAskForTheSameNumberTwiceRunningOrTwiceInATurn) {
    Random random(5);
    LastTargets last;
    int before = 0;
    int pairs = 0;
    for (int turn = 0; turn < 2000; ++turn) {
        const Targets targets = drawTargets(random, game2ModeOptions.back(), last);
        ASSERT_TRUE(oneToTen.contains(targets.first) && oneToTen.contains(targets.second.value_or(1)));
        // std::exchange hands back the previous turn's first number and stores this one. The
        // initial 0 lies outside one to ten, so the first turn cannot clash.
        ASSERT_NE(targets.first, std::exchange(before, targets.first));
        // Passes too when there is no second number, since an empty optional equals no int.
        ASSERT_NE(targets.second, targets.first);
        pairs += targets.second ? 1 : 0;
    }
    EXPECT_NEAR(pairs, 1000, 100);
}

TEST(FindTheNumberDraws, ShowTheTargetsAmongTheirNeighbours) {
    struct Case {
        int step;
        Targets targets;
        Range shown;
        std::set<std::size_t> counts;
    };
    EngineHarness harness;
    for (const Case& turn : std::vector<Case>{
             {3, {2}, {1, 3}, {2}},
             {5, {3, 2}, {2, 3}, {2}},
             {19, {10, 8}, {6, 10}, {3}},
             {20, {5}, {3, 7}, {3}},
             {21, {2}, {1, 5}, {3, 4}},
             {21, {10}, {6, 10}, {3, 4}},
             {21, {3, 1}, {1, 6}, {3, 4}},
             {21, {9, 10}, {6, 10}, {3, 4}},
             {21, {2, 6}, {1, 8}, {3, 4}},
         }) {
        SCOPED_TRACE(testing::Message() << "step " << turn.step << " asks for " << turn.targets.first);
        const ModeOption& step = game2ModeOptions.at(turn.step - 1);
        std::set<int> seen;
        std::set<std::size_t> counts;
        bool wasAlwaysAscending = true;
        for (int draw = 0; draw < 100; ++draw) {
            harness.wait(1s);
            std::vector<int> numbers = drawNumberOptions(harness.engine(), step, turn.targets);
            const std::set<int> different(numbers.begin(), numbers.end());
            ASSERT_EQ(different.size(), numbers.size());
            ASSERT_TRUE(different.contains(turn.targets.first));
            ASSERT_TRUE(different.contains(turn.targets.second.value_or(turn.targets.first)));
            ASSERT_TRUE(!different.contains(10) || numbers[0] == 10 || numbers[1] == 10);
            seen.insert(numbers.begin(), numbers.end());
            counts.insert(numbers.size());
            // The 10 is taken out before the order is checked, because it has to stand first or
            // second even where the others ascend.
            std::erase(numbers, 10);
            wasAlwaysAscending = wasAlwaysAscending && std::ranges::is_sorted(numbers);
        }
        // The range holds for the 100 draws together. A single draw shows part of it: step 21 with
        // target 2 takes three or four numbers out of 1 to 5.
        EXPECT_EQ(*seen.begin(), turn.shown.least);
        EXPECT_EQ(*seen.rbegin(), turn.shown.greatest);
        EXPECT_EQ(counts, turn.counts);
        EXPECT_EQ(wasAlwaysAscending, !step.randomOrder);
    }
}

TEST(FindTheNumberDraws, MakeRoomForATenAmongFour) {
    Random random;
    const auto first = [&random](std::array<int, 4> numbers) {
        return placeChoices(random, numbers).front();
    };
    EXPECT_EQ(first({7, 6, 8, 9}).at.x, halfW + 90 - 54);
    // The front choice stands 54 left of halfW + 90 when there is no 10, 76 with a 10 next to it,
    // and 81 when it is the 10 itself.
    EXPECT_EQ(first({7, 10, 8, 9}).at.x, halfW + 90 - 76);
    EXPECT_EQ(first({10, 7, 8, 9}).at.x, halfW + 90 - 81);
    EXPECT_DOUBLE_EQ(first({10, 7, 8, 9}).scale, 0.63 * 0.75);
}

} // namespace
} // namespace pemberlin::findTheNumber
