/*
 * Tests the random rules of peekABoo by repetition: fixed seeds, many calls, and the results
 * gathered in sets or counts. The first test pins the asked number of each turn at three stages,
 * the second follows whole runs of ten turns at the last stage, and the third measures how often
 * spots and fish come up. A draw holds the asked number at its front and the others behind it.
 */
#include "minigames/peekABoo/rules.h"
#include "support/testing.h"

#include <map>
#include <set>

namespace pemberlin::peekABoo {
namespace {

TEST(PeekABooRules, ClimbTheLadder) {
    // One turn's expectation: {4, 1, {1, 2, 3}} means that 4 is asked beside one other number, and
    // that over the 200 draws exactly 1, 2 and 3 turn up as that other.
    struct Step {
        int asked;
        std::size_t others = 0;
        std::set<int> from{};
    };
    // Each ladder repeats its last step, so a turn past the top has to stay there.
    const std::map<ProgressStage, std::vector<Step>> ladders{
        {ProgressStage::stage0, {{1}, {2}, {3}, {4, 1, {1, 2, 3}}, {4, 1, {1, 2, 3}}}},
        {ProgressStage::stage33,
         {{3, 1, {1, 2, 4}}, {4, 2, {1, 2, 3}}, {5}, {6, 1, {1, 2, 3, 4, 5}}, {7}, {7}}},
        {ProgressStage::stage66,
         {{5, 1, {1, 2, 3, 4}},
          {6, 2, {1, 2, 3, 4, 5}},
          {7, 1, {1, 2, 3, 4, 5, 6}},
          {8},
          {9, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
          {10},
          {10}}},
    };
    Random random(1);
    // Shared by the repeated draws and by the stages, so the asked number may not depend on what
    // earlier calls left in it.
    std::vector<int> history;
    for (const auto& [stage, steps] : ladders) {
        for (int turn = 1; const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage) << ", turn " << turn);
            std::set<int> others;
            for (int draw = 0; draw < 200; ++draw) {
                const std::vector<int> numbers = drawNumbers(random, stage, turn, history);
                ASSERT_EQ(numbers.front(), step.asked);
                ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), 1 + step.others);
                others.insert(numbers.begin() + 1, numbers.end());
            }
            EXPECT_EQ(others, step.from);
            ++turn;
        }
    }
}

TEST(PeekABooRules, AskAllTenAmongTheirNeighboursAtTheLastStage) {
    std::map<int, std::set<int>> company;
    std::set<std::size_t> sizes;
    for (int seed = 0; seed < 100; ++seed) {
        Random random(seed);
        std::vector<int> history;
        std::set<int> asked;
        for (int turn = 1; turn <= 10; ++turn) {
            const std::vector<int> numbers = drawNumbers(random, ProgressStage::stage100, turn, history);
            asked.insert(numbers.front());
            company[numbers.front()].insert(numbers.begin() + 1, numbers.end());
            sizes.insert(numbers.size());
        }
        // Ten different numbers in ten turns leave no room for a repeat.
        ASSERT_EQ(asked.size(), 10U);
    }
    EXPECT_THAT(sizes, ElementsAre(2, 3));
    EXPECT_THAT(company[1], ElementsAre(2, 3));
    EXPECT_THAT(company[2], ElementsAre(1, 3));
    EXPECT_THAT(company[5], ElementsAre(4, 6));
    EXPECT_THAT(company[10], ElementsAre(8, 9));
}

TEST(PeekABooRules, ChooseEvenlyAmongTheFreeSpots) {
    struct Case {
        SpotSet taken;
        bool isFishWaiting;
        // The spots that may not come up. In the second case spot 0 is refused though it is not
        // taken, as no fish is waiting.
        SpotSet refused;
        int fishStartsOneIn; ///< 0: never
    };
    constexpr int draws = 24'000;
    Random random(1);
    for (const Case& given : {Case{0b10'0000'0000'0110, true, 0b10'0000'0000'0110, 11},
                              Case{0b110, false, 0b111, 0}, Case{0b1, true, 0b1, 14}}) {
        std::array<int, numberPositions.size()> chosen{};
        int fishStarts = 0;
        for (int draw = 0; draw < draws; ++draw) {
            const SpotChoice choice = chooseSpot(random, given.taken, given.isFishWaiting);
            ++chosen.at(choice.spot);
            fishStarts += choice.startsFish ? 1 : 0;
        }
        const double share = draws / static_cast<double>((~given.refused).count());
        for (std::size_t spot = 0; spot < chosen.size(); ++spot) {
            // A free spot may stray by 200 from its even share, but a refused one has no leeway: a
            // single hit fails.
            EXPECT_NEAR(chosen.at(spot), given.refused[spot] ? 0 : share, given.refused[spot] ? 0 : 200)
                << spot;
        }
        // One in 11 gives 24,000 / 11 = 2181 starts with a leeway of about 218. With 0 the leeway
        // is zero too, so one start fails.
        const int starts = given.fishStartsOneIn > 0 ? draws / given.fishStartsOneIn : 0;
        EXPECT_NEAR(fishStarts, starts, starts / 10.0);
    }
}

} // namespace
} // namespace pemberlin::peekABoo
