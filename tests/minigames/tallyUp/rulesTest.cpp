// The totals and the numerals offered for them, without a screen.
#include "minigames/tallyUp/rules.h"
#include "support/testing.h"

#include <map>
#include <set>

namespace pemberlin::tallyUp {
namespace {

TEST(TallyUpRules, ClimbTheLadderAndOfferDifferentNumeralsCloseToTheTotal) {
    struct Rung {
        Range totals;
        std::size_t numerals;
    };
    // The entry at index 0 is for turn 1, the next for turn 2, and so on. At stage0, turns 1 to 4
    // must give exactly 1, 2, 3 and 4 among two numerals, and turns 5 and 6 must give 2 or 3 among
    // three.
    const std::map<ProgressStage, std::vector<Rung>> ladders{
        {ProgressStage::stage0, {{{1}, 2}, {{2}, 2}, {{3}, 2}, {{4}, 2}, {{2, 3}, 3}, {{2, 3}, 3}}},
        {ProgressStage::stage33, {{{5}, 2}, {{6}, 2}, {{7}, 2}, {{8}, 2}, {{5, 8}, 3}, {{5, 8}, 3}}},
        {ProgressStage::stage66,
         {{{9}, 2},
          {{10}, 2},
          {{5, 10}, 3},
          {{5, 10}, 3},
          {{5, 10}, 3},
          {{5, 10}, 3},
          {{5, 10}, 3},
          {{5, 10}, 3}}},
    };
    std::set<int> totalsOnLastRungs;
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        for (const auto& [stage, rungs] : ladders) {
            // The history runs through all turns of one stage and starts empty for the next, so a
            // total drawn at stage0 has no say at stage33.
            std::vector<int> history;
            for (int turn = 1; const Rung& rung : rungs) {
                SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage) << ", turn " << turn);
                // The draw gets the present turn and leaves the variable one higher, which the
                // check for the last rung below relies on: after the sixth of six draws it is 7.
                const std::vector<int> numbers = drawNumbers(random, stage, turn++, history);
                const int total = numbers.front();
                ASSERT_TRUE(rung.totals.contains(total));
                ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), rung.numerals);
                for (const int number : numbers) {
                    ASSERT_LE(std::abs(number - total), 2);
                }
                if (turn > std::ssize(rungs)) { // the 10 of turn 2 is kept back until 5 to 9 have come
                    totalsOnLastRungs.insert(total);
                }
            }
        }
    }
    // The last rungs give 2 and 3, then 5 to 8, then 5 to 10. A 1 or a 4 comes on earlier rungs
    // only, so neither may be here.
    EXPECT_THAT(totalsOnLastRungs, ElementsAre(2, 3, 5, 6, 7, 8, 9, 10));
}

TEST(TallyUpRules, BringEveryTotalOnceAtTheLastStageAndReachFurtherForFourAtTheEnds) {
    std::map<int, std::set<int>> fourAround;
    std::set<std::size_t> counts;
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        std::vector<int> history;
        std::set<int> totals;
        for (int turn = 1; turn <= 10; ++turn) {
            const std::vector<int> numbers = drawNumbers(random, ProgressStage::stage100, turn, history);
            // The insertion yields the stored total even when it was there already, so a repeated
            // total is still checked here and shows up below as fewer than ten.
            const int total = *totals.insert(numbers.front()).first;
            ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size());
            counts.insert(numbers.size());
            // Only 1, 2 and 3 lie within two of a total of 1, so a fourth numeral has to be 4,
            // three away. At 10 it is 7 in the same way.
            const bool reachesFurther = numbers.size() == 4 && (total == 1 || total == 10);
            for (const int number : numbers) {
                ASSERT_LE(std::abs(number - total), reachesFurther ? 3 : 2);
            }
            if (numbers.size() == 4) {
                // The total itself comes first and is skipped, so the set holds only the numerals
                // offered beside it.
                fourAround[total].insert(numbers.begin() + 1, numbers.end());
            }
        }
        ASSERT_EQ(totals.size(), 10U);
    }
    EXPECT_THAT(counts, ElementsAre(3, 4));
    EXPECT_THAT(fourAround[1], ElementsAre(2, 3, 4));
    EXPECT_THAT(fourAround[10], ElementsAre(7, 8, 9));
    EXPECT_THAT(fourAround[5], ElementsAre(3, 4, 6, 7));
}

} // namespace
} // namespace pemberlin::tallyUp
