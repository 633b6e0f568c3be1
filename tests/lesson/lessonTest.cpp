// The lesson round the game: the meter, the gift, the prize and the way out. Let's Count stands for every
// game.
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

constexpr Game level = Game::letsCount;
constexpr std::string_view gift = "meterGiftLarge1.png";

/// A lesson that lacks one star.
struct NearlyWon : GameHarness {
    // At the default stage a star fills a quarter of the meter, so three stars leave one to win.
    // Tests at a later stage, where six are needed, pass five.
    explicit NearlyWon(const Record& record = {.stars = 3}, std::string device = "tablet")
        : GameHarness({.device = std::move(device), .savedData = record}) {
        startLesson(*this, level);
    }

    // As a member it is made before the constructor's body starts the lesson.
    Player player{*this, level};
};

TEST(Lesson, DropsTheGiftAndShowsThePrizeOnCueAndSavesAsItGoes) {
    NearlyWon game;
    game.player.winTurn();
    // The cues below are counted from this moment, when the turn has been won.
    const Millis full = game.now();
    // Saved as full before the gift has even appeared, so quitting during the show loses nothing.
    EXPECT_EQ(savedRecord(game).meterFillOf(level), 100);

    game.waitForInput();
    // Each cue has its time, its sound and, where it matters, its channel. A bar separates sounds
    // of which any one will do.
    EXPECT_TRUE(heardOnCue(game, full,
                           {{0ms, "dingDing", 19},
                            {500ms, "crowdAmazed", 20},
                            {1800ms, "youEarnedAPrize|timeForASurprise", 21},
                            {3500ms, "drumroll", 23},
                            {4200ms, "spring"},
                            {4500ms, "fall", 21},
                            {5100ms, "giftBounce", 22},
                            {6030ms, "whatsInTheBox|whatsInside|whatCouldItBe|whatIsIt"}}));
    // Input opens together with the last cue, not after its sound has ended.
    EXPECT_NEAR((game.now() - full).count(), 6030, 20);
    EXPECT_TRUE(isNear(game.find(gift).centre(), {halfW + 85, halfH - 10}));
    EXPECT_THAT(itemsShown(game), IsEmpty());
    EXPECT_FALSE(game.shows("meterStar.png") || game.shows("gameBackButton.png"));
    EXPECT_EQ(game.channels().at(3).volume, 0);

    // The gift waits for the child, however long that takes.
    game.wait(30s);
    const Millis tap = game.now();
    game.tap(gift);
    // The prize is saved at the tap itself, before any of its show has been played.
    EXPECT_TRUE(savedRecord(game).hasEarned("mouse"));
    EXPECT_EQ(savedRecord(game).meterFillOf(level), 0) << "a game quit now has its prize and its empty meter";
    // Channel 23 carried the drumroll, which must fall silent at once.
    EXPECT_EQ(game.channels().at(23).volume, 0);

    game.wait(3015ms + 1200ms + 550ms);
    EXPECT_TRUE(heardOnCue(game, tap,
                           {{0ms, "drumFinish", 24},
                            {50ms, "corner"},
                            {150ms, "pop1|pop2|pop3"},
                            {500ms, "tada", 28},
                            {2000ms, "wowX|whoa"},
                            {3015ms, "squeakToy"}}));
}

TEST(Lesson, PlaysThePrizeAtATouchAnywhereButOnlyOnce) {
    NearlyWon game;
    game.player.playUntilGift();
    game.tap(gift);
    game.waitForInput();
    // Drops the earlier sounds, so that the count below covers the two touches alone.
    game.forgetEvents();
    // Far from the prize, and twice without a step between, as quick fingers do.
    game.tap(Point{20, 200});
    game.tap(Point{20, 200});
    game.wait(4s);
    EXPECT_THAT(game.heard(), Contains("squeakToy").Times(1));
}

TEST(Lesson, SquashesTheGiftAsItLandsAndShrinksThePrizeAtTheEnd) {
    NearlyWon game;
    game.player.winTurn();
    // The gift bounces 5100 ms after the turn, so this is 80 ms into its landing.
    game.wait(5180ms);
    EXPECT_TRUE(game.waitUntil([&] { return game.find(gift).node->yScale < 0.97; }, 200ms));

    game.waitForInput();
    game.tap(gift);
    game.wait(3015ms + 1200ms + 550ms);
    EXPECT_LT(game.find("mouse.png").node->xScale, 0.6);
}

TEST(Lesson, EndsUnderTheCoverEvenWhenLeftBeforeTheCoverHasLifted) {
    GameHarness game;
    startLesson(game, Game::tallyUp); // it takes input from its first step
    game.wait(50ms);
    game.tap("gameBackButton.png");
    // By now the cover must be fully opaque, although the lesson was left only 50 ms after it
    // began.
    game.wait(720ms);
    EXPECT_EQ(game.find("bgWhite.png").alpha, 1);
}

TEST(Lesson, EmptiesTheMeterAtTheDropAtTheLastStageButKeepsItsStarsUntilTheGiftIsOpened) {
    NearlyWon game({.stage = ProgressStage::stage100, .stars = 5});
    game.player.winTurn();
    // The two waits lie on either side of the drop: the stars are all there at 3950 ms and gone at
    // 4150 ms.
    game.wait(3950ms);
    EXPECT_EQ(starsShown(game), 6);
    game.wait(200ms);
    EXPECT_EQ(starsShown(game), 0);
    // The screen runs ahead of the record here: quitting now must still leave a full meter,
    // because the prize has not been given yet.
    EXPECT_EQ(savedRecord(game).meterFillOf(level), 100);
    game.player.playUntilGift();
    game.tap(gift);
    EXPECT_EQ(savedRecord(game).meterFillOf(level), 0);
}

TEST(Lesson, KeepsEveryStarThroughLeavingAndQuitting) {
    GameHarness game({.savedData = Record{.stage = ProgressStage::stage66}});
    // Starts with an empty meter and wins one star in each round. Even rounds leave by the button
    // and odd ones quit outright, so the sixth star, won in round 5, is followed by a quit.
    for (int stars = 0; stars < 6; ++stars) {
        startLesson(game, level);
        game.waitForInput();
        ASSERT_EQ(starsShown(game), stars) << "sixths must read back exactly";
        Player(game, level).winTurn();
        if (stars % 2 == 0) {
            game.waitForInput();
            game.tap("gameBackButton.png");
        } else {
            game.restart();
        }
    }

    // It was quit with a full meter, before the gift came: the next turn that is won brings it.
    startLesson(game, level);
    Player(game, level).winTurn();
    game.waitForInput();
    EXPECT_TRUE(game.shows(gift));
}

TEST(Lesson, KeepsItsStarsWhereverItIsLeftByTheBackButtonOrKey) {
    // Through a turn, its reward and into the next, at a pace that falls between the game's own beats. On a
    // TV the key is the only way out; on a touch screen the button is.
    for (int leaving = 0; leaving < 21; ++leaving) {
        // The stays run from 0 to 8600 ms.
        const Millis stay = leaving * 430ms;
        const bool byKey = leaving % 2 == 1;
        SCOPED_TRACE(testing::Message()
                     << "left by " << (byKey ? "key" : "button") << " after " << stay.count() << " ms");
        GameHarness game({.device = byKey ? "ouya" : "phone", .savedData = Record{.stars = 2}});
        startLesson(game, level);
        const Millis begun = game.now();
        // Leaving needs active buttons, so the lesson may last somewhat longer than the planned
        // stay.
        Player(game, level).playUntil([&] { return game.now() - begun >= stay && game.buttonsActive(); });
        // The clapping marks the point from which the new star counts: once it has been heard, the
        // star must survive leaving.
        const int stars = lastHeard(game, {"clapping"}) ? 3 : 2;
        if (byKey) {
            game.press("back");
        } else {
            game.tap("gameBackButton.png");
        }
        // Only what sounds after leaving is judged below, so nothing of the lesson may go on
        // playing.
        game.forgetEvents();

        // Back on the strip once, with what was saved; and the strip starts a lesson that shows it.
        ASSERT_TRUE(game.waitUntil([&] { return game.buttonsActive(); }, 1600ms));
        EXPECT_EQ(game.state(), ScreenState::select);
        EXPECT_THAT(game.heard(), ElementsAre("musicMenu", "musicMenuShaker"));
        // Four stars fill the meter at this stage: 3 stars are 75.
        EXPECT_EQ(savedRecord(game).meterFillOf(level), 25 * stars);
        startLesson(game, level);
        game.waitForInput();
        EXPECT_EQ(starsShown(game), stars);
    }
}

TEST(Lesson, EndsTheRewardWhenTheBackKeyIsPressedAtTheGiftOrThePrize) {
    for (const bool isOpened : {false, true}) {
        SCOPED_TRACE(isOpened ? "at the prize" : "at the gift");
        GameHarness game({.device = "appletv", .savedData = Record{.stars = 3}});
        reachTitle(game);
        game.wait(5s);
        // Taken at the title after five quiet seconds. The same place and wait at the end make the
        // two counts comparable, and a difference means that the reward left something alive.
        const LiveCounts before = game.live();

        startLesson(game, level);
        Player(game, level).playUntilGift();
        if (isOpened) {
            game.tap(gift);
            game.waitForInput();
        }
        game.press("buttonB");
        game.forgetEvents();
        game.wait(10s);

        EXPECT_THAT(game.heard(), ElementsAre("musicMenu", "musicMenuShaker"));
        // The drumroll's channel must be gone altogether, not just silent.
        EXPECT_FALSE(game.channels().contains(23));
        EXPECT_EQ(centredCard(game), "cat");
        EXPECT_TRUE(game.shows("homeButton.png"));
        // Tapping the gift is what earns the prize; leaving before that must not give it away.
        EXPECT_EQ(savedRecord(game).hasEarned("mouse"), isOpened);
        reachTitle(game);
        game.wait(5s);
        EXPECT_EQ(game.live(), before);

        openToyBox(game);
        EXPECT_EQ(game.shows("mouseToy.png"), isOpened);
    }
}

TEST(Lesson, NeverLetsMusicBeHeardWhenItIsSwitchedOff) {
    for (const ProgressStage stage : {ProgressStage::stage66, ProgressStage::stage100}) {
        NearlyWon game({.stage = stage, .stars = 5, .more = R"({"enableMusic": false})"});
        game.player.playUntil([&] {
            // Checked each time the condition is asked, all the way from the lesson through the
            // reward to the toy box, so a short burst of music is noticed too. Channels up to 5
            // must stay silent.
            for (const auto& [number, channel] : game.channels()) {
                EXPECT_TRUE(number > 5 || channel.volume == 0) << channel.sound;
            }
            return game.state() == ScreenState::toyBox && game.buttonsActive();
        });
    }
}

} // namespace
} // namespace pemberlin
