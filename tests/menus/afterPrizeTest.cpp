// The road back from a prize: the bar rises, the toy pops into the box, and continue leads on.
#include "menuTesting.h"
#include "player/grownUp.h"
#include "player/player.h"
#include "rewards/starMeter.h"
#include "support/testing.h"

#include <algorithm>

namespace pemberlin {
namespace {

/// The meter is full, so one more turn brings the gift.
HarnessOptions nearPrize(Record record, std::string device = "tablet") {
    // Replaces whatever number of stars the caller gave.
    record.stars = meterGoalPiecesAt(record.stage);
    return {.device = std::move(device), .savedData = record};
}

/// Returns when the white cover has lifted off the strip.
void winPrize(GameHarness& game) {
    startLesson(game, Game::letsCount);
    // The strip is already there under the white cover, so both have to be seen together before
    // the wait for the cover to lift begins.
    Player(game, Game::letsCount).playUntil([&] {
        return game.shows("bgWhite.png") && game.shows("slide*");
    });
    ASSERT_TRUE(game.waitUntil([&] { return !game.shows("bgWhite.png"); }));
}

/// How much of the bar of the zoomed tile is filled, from 0 to 1.
double barFill(const Harness& game) {
    // The mask slides over the fill: maskX is -136 for an empty bar, -68 for half and 0 for a full
    // one.
    return 1 + game.find("penguinMeterFill.png").node->parent()->maskX / 136;
}

double savedStage(const Harness& game) {
    return savedRecord(game).progressOf(Game::letsCount).progress;
}

TEST(AfterPrize, TheBarRisesAndTheToyPopsIntoTheBox) {
    struct Case {
        int stage;
        double fillBefore;
        int newStage;
        std::string toy;
    };
    // Each prize lifts the game by one stage and brings the next toy.
    for (const Case& rise :
         std::vector<Case>{{0, 0, 33, "mouseToy"}, {33, 0.33, 66, "yarn"}, {66, 0.66, 100, "top"}}) {
        SCOPED_TRACE(rise.stage);
        GameHarness game(nearPrize({.stages = {rise.stage}}));
        winPrize(game);
        EXPECT_THAT(game.heard(), Contains("meterIncrease"));
        // All times below count from the moment the cover has lifted.
        Timeline timeline(game);
        // The new stage is saved before the bar starts to move, while the bar still shows the old
        // one. Quitting during the rise therefore costs nothing.
        EXPECT_EQ(savedStage(game), rise.newStage);
        EXPECT_NEAR(barFill(game), rise.fillBefore, 0.001);
        EXPECT_TRUE(isNear(game.find("game1.png").centre(), {296, 192}, 2));
        EXPECT_FALSE(game.shows("slideCat.png") || game.shows("game4.png") || game.shows("homeButton.png"));
        EXPECT_TRUE(game.shows("meterSpark.png"));

        game.wait(700ms);
        EXPECT_NEAR(barFill(game), rise.newStage / 100.0, 0.011);
        EXPECT_EQ(game.find("penguinMeterFill.png").tint,
                  Colour::from255(0x6f, 0xce, 0x4e)); // the house's green
        // The guide steps aside, the strip moves on, and only then does the toy pop in and its
        // empty slot go.
        EXPECT_TRUE(timeline.reaches(1550ms, [&] { return shownGuide(game).empty(); }));
        EXPECT_TRUE(timeline.reaches(2300ms, [&] { return game.shows("slideCat.png"); }));
        EXPECT_TRUE(timeline.hears(3300ms, "corner"));
        EXPECT_TRUE(timeline.reaches(4600ms, [&] { return game.shows(rise.toy + ".png"); }));
        // The toy takes the place of its slot, so the two may overlap for a moment but the slot
        // must not stay.
        EXPECT_TRUE(timeline.reaches(4700ms, [&] { return !game.shows(rise.toy + "Slot.png"); }));
        EXPECT_EQ(game.state(), ScreenState::toyBox);
        EXPECT_EQ(shownGuide(game), "");
        EXPECT_TRUE(timeline.reaches(5900ms, [&] { return game.buttonsActive(); }));
        EXPECT_EQ(alphaOf(game, "continueButtonV2.png"), 1);
        EXPECT_EQ(menuMusic(game), std::pair(0.0, 1.0));
    }
}

TEST(AfterPrize, AtTheLastStageTheBoxOpensAtOnceAndContinueGoesOnInTheOrder) {
    GameHarness game(nearPrize({.stage = ProgressStage::stage100}));
    winPrize(game);
    // The bar is full already and has nowhere to rise to, so the box is the centred card as soon
    // as the cover lifts.
    EXPECT_THAT(game.heard(), Not(Contains("meterIncrease")));
    Timeline reveal(game);
    EXPECT_EQ(centredCard(game), "toyBox");
    EXPECT_TRUE(reveal.hears(1400ms, "pop"));
    EXPECT_TRUE(reveal.reaches(2600ms, [&] { return game.buttonsActive(); }));

    // A second clock, started at the tap, since the times that follow are counted from there.
    Timeline onwards(game);
    game.tap("continueButtonV2.png");
    EXPECT_TRUE(onwards.reaches(1200ms, [&] { return game.state() == ScreenState::game; }));
    EXPECT_EQ(shownGuide(game), "penguin");
    // The reverse of the pair in the toy box: going on to a lesson swaps the two volumes back.
    EXPECT_EQ(menuMusic(game), std::pair(1.0, 0.0));
    EXPECT_TRUE(onwards.hears(1500ms, "connectTheDots"));
    EXPECT_EQ(savedRecord(game).gameProgressCurrent, 21);
}

TEST(AfterPrize, AStageThatNoGameHasRisesToTheLast) {
    // Progress normally takes the values 0, 33, 66 and 100, and 50 is none of them. A lookup of
    // the next stage finds no match, and the result must still be a valid stage.
    GameHarness game(nearPrize({.stages = {50}}));
    winPrize(game);
    game.wait(1s);
    EXPECT_EQ(savedStage(game), 100);
    EXPECT_EQ(barFill(game), 1);
    game.waitForInput();
    EXPECT_EQ(game.state(), ScreenState::toyBox);
}

TEST(AfterPrize, ContinueLeadsFromEitherEndOfTheStripToALessonAndBackToItsGuide) {
    for (const bool fromTheRight : {false, true}) {
        // With most cards and games switched off, the order has gaps that continue has to step
        // over.
        GameHarness game(
            nearPrize({.switchedOff = {"shark2", "shark3", "cat2", "cat3", "penguin"}, .stages = {0, 100}}));
        winPrize(game);
        game.waitForInput();
        if (fromTheRight) {
            // Goes away to the cat and returns, to reach the same button by another road.
            swipeStrip(game, 1);
            goToCard(game, Character::cat);
            EXPECT_EQ(alphaOf(game, "homeButton.png"), 1);
            swipeStrip(game, 1);
            waitForStrip(game);
            // The button belongs to the opened box: it is missing on the strip and comes back once
            // the centre card has been tapped.
            EXPECT_FALSE(game.shows("continueButtonV2.png"));
            game.tap(stageCentre);
            game.waitForInput();
        }
        game.tap("continueButtonV2.png");
        game.waitForInput();
        // The same game follows whichever way the button was reached.
        EXPECT_EQ(savedRecord(game).gameProgressCurrent, 7);

        game.wait(1s);
        game.tap("gameBackButton.png");
        waitForStrip(game);
        EXPECT_EQ(centredCard(game), "cat");
        EXPECT_EQ(shownGuide(game), "cat");
        // The prize raised it from 0 to 33, and the lesson that was just left must not change
        // that.
        EXPECT_EQ(savedStage(game), 33);
    }
}

TEST(AfterPrize, AVisitToTheParentsMenuDoesNotCelebrateItAgain) {
    GameHarness game(nearPrize({}));
    winPrize(game);
    reachTitle(game);
    passGate(game);
    game.tap("forParentsBackButton.png");
    openToyBox(game);
    // A second celebration would have raised it again, to 66.
    EXPECT_EQ(savedStage(game), 33);
    EXPECT_TRUE(game.shows("mouseToy.png"));
}

TEST(AfterPrize, APrizeLeftOnShowOrQuitBeforeTheRiseKeepsItsToyAndItsStage) {
    for (const bool isQuit : {false, true}) {
        GameHarness game(nearPrize({}, "ouya"));
        startLesson(game, Game::letsCount);
        // The starburst belongs to the opened prize, so the gift has been tapped but the bar has
        // not risen yet.
        Player(game, Game::letsCount).playUntil([&] { return game.shows("starburst.png"); });
        game.waitForInput();
        if (isQuit) {
            game.restart();
        } else {
            game.press("back");
        }
        openToyBox(game);
        EXPECT_TRUE(game.shows("mouseToy.png"));
        // The stage must have been saved with the prize, because in neither case was the rise ever
        // shown.
        EXPECT_EQ(savedStage(game), 33);
        EXPECT_EQ(savedRecord(game).meterFillOf(Game::letsCount), 0);
    }
}

TEST(AfterPrize, WithMusicOffNoneIsHeard) {
    for (const int stage : {0, 100}) {
        GameHarness game(nearPrize({.stages = {stage}, .more = R"({"enableMusic": false})"}));
        const auto isMusicHeard = [&game] {
            // A channel may hold a music file as long as its volume is zero; only audible music
            // counts.
            return std::ranges::any_of(game.channels(), [](const auto& channel) {
                return channel.second.sound.starts_with("Audio/music") && channel.second.volume > 0;
            });
        };
        winPrize(game);
        // False means that no music was heard in the whole time. Six seconds also outlast the rise
        // and the toy's arrival, so continue can be tapped next.
        EXPECT_FALSE(game.waitUntil(isMusicHeard, 6s));
        game.tap("continueButtonV2.png");
        EXPECT_FALSE(game.waitUntil(isMusicHeard, 2s));
        EXPECT_EQ(game.state(), ScreenState::game);
    }
}

} // namespace
} // namespace pemberlin
