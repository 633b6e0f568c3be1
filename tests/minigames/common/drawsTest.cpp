/*
 * Checks how numbers and table rows are picked without repeats: a draw from a range steers by the
 * history it is given, a fill stops when nothing free is left, and a cursor keeps its place from
 * one lesson to the next.
 */
#include "minigames/common/draws.h"
#include "minigames/common/itemCursor.h"
#include "support/testing.h"

#include <set>

namespace pemberlin {
namespace {

TEST(Draws, BringEveryNumberOnceBeforeAnyComesAgain) {
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        std::vector<int> history;
        for (int round = 0; round < 3; ++round) {
            std::set<int> drawn;
            // The history outlives the round, so the second and third tens must again be complete.
            for (int turn = 0; turn < 10; ++turn) {
                drawn.insert(drawWithoutRepeat(random, oneToTen, history));
            }
            ASSERT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
        }
        // A range of one number leaves no choice, so even the latest draw comes back.
        EXPECT_EQ(drawWithoutRepeat(random, Range{history.back()}, history), history.back());

        std::vector<int> full{2, 3, 4};
        EXPECT_EQ(drawWithoutRepeat(random, {2, 4}, full, 2), 2) << "the last two are kept from coming again";
    }
}

TEST(Draws, EndWhenTheRangeRunsOut) {
    Random random;
    std::vector<int> numbers{10};
    // Nothing above ten exists, so 8 and 9 are all that can join the 10, though five are asked
    // for.
    fillWithFree(random, oneToTen.near(10, 2), numbers, 5);
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(8, 9, 10));
}

TEST(ItemCursor, GoesOnInTheTablesOrderInALaterLessonAndShufflesAtTheEnd) {
    static constexpr std::array table{1, 2, 3, 4, 5, 6, 7, 8};
    EngineHarness harness;
    ItemCursor<int> cursor(table);
    const auto take = [&](int count) {
        std::vector<int> rows(count);
        std::ranges::generate(rows, [&] { return cursor.next(harness.engine()); });
        return rows;
    };

    cursor.beginLesson();
    EXPECT_THAT(take(5), Not(ElementsAre(1, 2, 3, 4, 5)));
    cursor.beginLesson();
    // Five rows are gone, so the second lesson opens at the sixth.
    EXPECT_THAT(take(3), ElementsAre(6, 7, 8));
    EXPECT_THAT(take(8), testing::AllOf(testing::UnorderedElementsAreArray(table),
                                        Not(testing::ElementsAreArray(table))));
}

} // namespace
} // namespace pemberlin
