/*
 * Checks the random draws behind a dot picture: thousands of draws are counted per case, so
 * chances are judged by frequency and limits by the extreme values that turn up.
 */
#include "minigames/connectTheDots/rules.h"
#include "support/testing.h"

#include <map>
#include <set>

namespace pemberlin::connectTheDots {
namespace {

using enum ProgressStage;

TEST(ConnectTheDotsRules, TheLaterStagesSeldomCountFromOneAndNeverPastEleven) {
    Random random;
    const auto tally = [&random](int numDots, ProgressStage stage) {
        std::map<int, int> times;
        for (int draw = 0; draw < 4000; ++draw) {
            ++times[drawStartingDotNum(random, numDots, stage)];
        }
        return times;
    };
    EXPECT_EQ(tally(4, stage33)[1], 4000);
    EXPECT_EQ(tally(11, stage66)[1], 4000);
    // One draw in ten starts from 1: 4000 / 10 = 400, give or take 60.
    EXPECT_NEAR(tally(10, stage66)[1], 400, 60);
    EXPECT_NEAR(tally(4, stage100)[1], 100, 35);
    // Four dots from 8 are 8, 9, 10 and 11, so 8 is the highest start that keeps within eleven.
    EXPECT_EQ(tally(4, stage100).rbegin()->first, 8);
}

TEST(ConnectTheDotsRules, OnlyTheLastStageLeavesTheBoatToChance) {
    Random random;
    const DotPictureOption& boat = dotPictures.at(4);
    const LessonPicture early = drawForLesson(random, boat, stage66);
    EXPECT_EQ(early.startDot.draw(random), 5);
    EXPECT_EQ(early.numItemsAppearAtStart, 5);
    EXPECT_THAT(early.showNextNum, ElementsAre(0, 2, 0, 0, 0, 0, 0));

    std::set<int> starts;
    std::set<int> atStart;
    std::set<int> ahead;
    for (int lesson = 0; lesson < 200; ++lesson) {
        const LessonPicture late = drawForLesson(random, boat, stage100);
        starts.insert(late.startDot.draw(random));
        atStart.insert(late.numItemsAppearAtStart);
        ahead.insert(late.showNextNum.at(1));
    }
    EXPECT_THAT(starts, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Compares the sets of values seen over all 200 lessons, not the two values of one lesson.
    EXPECT_EQ(atStart, starts);
    EXPECT_THAT(ahead, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

} // namespace
} // namespace pemberlin::connectTheDots
