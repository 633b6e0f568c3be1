/*
 * Tests how pickEmUp chooses its tasks and containers. Fixed rungs are compared with a table,
 * while the last stage and the candy are drawn many times over, with the outcomes collected in
 * sets that must match exactly. The history handed to chooseTask links the turns of a run, so each
 * run of the last stage begins with an empty one.
 */
#include "minigames/pickEmUp/rules.h"
#include "support/testing.h"

#include <set>

namespace pemberlin::pickEmUp {
namespace {

TEST(PickEmUpRules, EachRungShowsAndAsksItsOwnNumbersToTheEnd) {
    using enum ProgressStage;
    struct Case {
        ProgressStage stage;
        int turn;
        int numImages;
        int numRequiredImages;
    };
    Random random;
    std::vector<int> history;
    for (const auto& [stage, turn, numImages, asked] : std::vector<Case>{
             {stage0, 1, 1, 1},
             {stage0, 3, 2, 1},
             {stage0, 9, 3, 3},
             {stage33, 4, 5, 3},
             {stage33, 8, 6, 6},
             {stage66, 5, 9, 6},
             {stage66, 6, 10, 10},
         }) {
        SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage) << ", turn " << turn);
        const Task task = chooseTask(random, stage, turn, history);
        EXPECT_EQ(task.numImages, numImages);
        EXPECT_EQ(task.numRequiredImages, asked);
    }
}

TEST(PickEmUpRules, TheLastStageAsksEveryNumberOnceAndThenNotTheLastTwo) {
    std::set<int> spares;
    for (int seed = 0; seed < 300; ++seed) {
        Random random(seed);
        std::vector<int> history;
        std::set<int> asked;
        // Nine turns for the nine numbers from 2 to 10: finding them all afterwards means that
        // none was asked twice.
        for (int turn = 1; turn <= 9; ++turn) {
            const Task task = chooseTask(random, ProgressStage::stage100, turn, history);
            asked.insert(task.numRequiredImages);
            ASSERT_GE(task.numImages, task.numRequiredImages);
            ASSERT_LE(task.numImages, 10);
            spares.insert(task.numImages - task.numRequiredImages);
        }
        ASSERT_THAT(asked, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
        // The test itself adds nothing to the history; chooseTask does. The two entries are copied
        // out before the tenth call, which may change it again.
        const std::vector<int> lastTwo(history.end() - 2, history.end());
        EXPECT_THAT(
            lastTwo,
            Not(Contains(chooseTask(random, ProgressStage::stage100, 10, history).numRequiredImages)));
    }
    // Eight spares come up only when 2 are asked among 10 items, so the widest gap has to occur
    // within the 300 runs.
    EXPECT_THAT(spares, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8))
        << "up to ten items, however many are asked for";
}

TEST(PickEmUpRules, AKindGoesIntoItsOwnContainerAndCandyIntoAny) {
    Random random;
    // The id has to be one of the options, as the result of the search is dereferenced without a
    // check.
    const auto kind = [](std::string_view id) {
        return *std::ranges::find(game4ImageOptions, id, [](const ItemKind& each) { return each.image.id; });
    };
    EXPECT_EQ(chooseBasket(random, kind("sock")).id, 4);
    EXPECT_EQ(chooseBasket(random, kind("block")).id, 5);
    EXPECT_EQ(chooseBasket(random, kind("heart")).id, 6);

    // Candy must reach each of the four containers, including 3, where none of the kinds above
    // goes.
    std::set<int> containers;
    for (int draw = 0; draw < 200; ++draw) {
        containers.insert(chooseBasket(random, kind("candy")).id);
    }
    EXPECT_THAT(containers, ElementsAre(3, 4, 5, 6));
}

} // namespace
} // namespace pemberlin::pickEmUp
