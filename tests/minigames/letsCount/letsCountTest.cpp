/*
 * Plays the counting game through its screen and compares the numbers written on the items, the
 * sounds and the saved stars with what the rules call for. The helper begin opens a lesson, drops
 * the sounds of the way there, and waits until the items can be touched. From then on a test
 * either touches items at positions read from the scene or hands the turn to a Player. After a won
 * turn the tests wait until the next items have appeared before they read the scene again.
 */
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/gaps.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

constexpr Point thoughtBubble{halfW - 135, halfH - 104};
constexpr Point guide{halfW - 135, halfH + 60};

/// Starts a lesson and waits until its items have popped in.
void begin(GameHarness& game) {
    startLesson(game, Game::letsCount);
    game.forgetEvents();
    game.wait(1500ms);
}

TEST(LetsCount, ClimbsItsLadderFromTheStarsAlreadyWon) {
    struct Case {
        Record record;
        std::vector<std::size_t> items;
    };
    // Stage and stars choose the first count, and each win adds one: stage33 with two stars begins
    // at 4 and goes on to 5 and 6. At stage0 the count stops growing at 4.
    for (const Case& lesson : std::vector<Case>{
             {{.stage = ProgressStage::stage0, .hasAllToys = true}, {1, 2, 3, 4, 4, 4}},
             {{.stage = ProgressStage::stage33, .stars = 2}, {4, 5, 6}},
             {{.stage = ProgressStage::stage66}, {5, 6, 7, 8, 9, 10}},
         }) {
        GameHarness game({.savedData = lesson.record});
        begin(game);
        for (const std::size_t items : lesson.items) {
            EXPECT_EQ(itemsShown(game).size(), items);
            Player(game, Game::letsCount).winTurn();
            game.wait(2700ms);
        }
    }
}

TEST(LetsCount, StampsInTheOrderOfTouchesAndAwardsTheStarOnCue) {
    GameHarness game({.savedData = Record{.stars = 2}});
    begin(game);
    const std::vector<Shown> items = itemsShown(game);
    ASSERT_EQ(items.size(), 3U);
    // Cuts "Audio/" (6 characters) from the front and ".mp3" (4) from the end of the last sound,
    // which leaves the word spoken for the items.
    const std::string itemWord = game.sounds().back().sound.substr(6, game.sounds().back().sound.size() - 10);

    game.forgetEvents();
    // Touched before any item is counted, the bubble says nothing; after two it repeats "two". The
    // second touch on items[2] counts for nothing either, which leaves one, two, two.
    game.tap(thoughtBubble);
    game.tap(items[2].centre());
    game.wait(1s);
    game.tap(items[2].centre());
    game.tap(items[0].centre());
    game.wait(1s);
    game.tap(thoughtBubble);
    EXPECT_THAT(game.heard(), ElementsAre("one", "two", "two"));

    const std::vector<WrittenNumber> numbers = writtenNumbers(game);
    ASSERT_EQ(numbers.size(), 3U);
    EXPECT_TRUE(numbers[0].value == 1 && items[2].bounds.contains(numbers[0].bounds.centre()));
    EXPECT_TRUE(numbers[1].value == 2 && items[0].bounds.contains(numbers[1].bounds.centre()));
    EXPECT_TRUE(numbers[2].value == 2 &&
                isNear(numbers[2].bounds.centre(), {halfW - 135, halfH - 104.5}, 1.6));

    const Millis lastTouch = game.now();
    game.tap(items[1].centre());
    // Two of four stars fill 50, three fill 75. The third is saved together with the praise at
    // 3850 ms, so at 3830 ms the old value still stands.
    game.wait(3830ms);
    EXPECT_EQ(savedRecord(game).meterFillOf(Game::letsCount), 50);
    EXPECT_FALSE(game.shows("thoughtCloud.png"));
    game.wait(20ms);
    EXPECT_EQ(savedRecord(game).meterFillOf(Game::letsCount), 75);

    game.wait(1500ms);
    EXPECT_TRUE(heardOnCue(game, lastTouch,
                           {{0ms, "threeX"},
                            {1000ms, "threeX"},
                            {1550ms, itemWord},
                            {3850ms, "goodJob|veryGood|youDidIt", 19},
                            {3850ms, "clapping", 20},
                            {5050ms, "howManyX|countThe", 16}}));
}

TEST(LetsCount, RepeatsItsPromptAfterTwelveQuietSecondsAndWhenTheGuideIsTouched) {
    GameHarness game;
    startLesson(game, Game::letsCount);
    const Millis begun = game.now();
    game.wait(15s);
    game.tap(guide);
    game.wait(13s);

    std::vector<double> prompts;
    for (const SoundStarted& started : game.sounds()) {
        if (started.channel == 16) {
            EXPECT_EQ(started.sound, "Audio/countThe.mp3") << "nobody asks how many of one thing there are";
            prompts.push_back((started.at - begun).count());
        }
    }
    using testing::DoubleNear;
    // The start, twelve quiet seconds, the touch at 15 s, and twelve seconds counted anew from
    // that touch: 15000 + 12017 = 27017.
    EXPECT_THAT(prompts, ElementsAre(DoubleNear(0, 1), DoubleNear(12010, 10), DoubleNear(15000, 1),
                                     DoubleNear(27017, 1)));
}

TEST(LetsCount, ATapBetweenTwoItemsCountsOneAtMost) {
    struct Case {
        Record record;
        std::int64_t clock;
        int turns;
        std::string_view kind; ///< of the first turn, if it matters
    };
    // Twenty turns of the last stage, and eight lemons of the one before, as they were seen to count twice.
    for (const Case& lesson : std::vector<Case>{
             {{.stage = ProgressStage::stage100, .hasAllToys = true}, 1'700'000'000, 20, ""},
             {{.stage = ProgressStage::stage66, .stars = 3}, 1'700'000'009, 1, "Images/lemon.png"}}) {
        GameHarness game({.savedData = lesson.record, .clock = lesson.clock});
        begin(game);
        int taps = 0;
        for (int turn = 1; turn <= lesson.turns; ++turn) {
            const std::vector<Shown> items = itemsShown(game);
            ASSERT_FALSE(items.empty());
            if (turn == 1 && !lesson.kind.empty()) {
                // The picture drawn depends on the saved data and the clock. With another one this
                // case would no longer measure the gaps between lemons.
                ASSERT_EQ(items.front().image, lesson.kind);
            }
            SCOPED_TRACE(testing::Message() << items.size() << " items of " << items.front().image);
            const GapTaps gaps = tapBetween(game, items);
            EXPECT_LE(gaps.mostNumbersSaid, 1);
            // Summed over the turns, because a single turn may have no two items close enough to
            // tap between.
            taps += gaps.taps;
            Player(game, Game::letsCount).winTurn();
            game.wait(2700ms);
        }
        EXPECT_GT(taps, 0) << "no two items lay close";
    }
}

} // namespace
} // namespace pemberlin
