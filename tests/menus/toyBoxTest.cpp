// The toy box: opening and closing it, and playing with a toy.
#include "menuTesting.h"
#include "player/player.h"
#include "rewards/giftOptions.h"
#include "rewards/starMeter.h"

namespace pemberlin {
namespace {

constexpr std::string_view box = "selectScreenToyBoxBG.png";
constexpr std::string_view front = "selectScreenToyBoxFront.png";

// The picture is 492 wide at full size. In the open box it is 393.6 wide, which gives 0.8, and on
// the closed card 369, which gives 0.75.
double boxScale(const Harness& game) {
    return game.find(box).bounds.width() / 492;
}

// All the ways run in one game, so each opening also shows that the closing before it left the box
// fit to be opened again. The two taps leave the box in the middle and give input back after
// 800ms. The swipe moves on to the title and gives it back after 100ms.
TEST(ToyBox, OpensOnItsToysAndClosesThreeWays) {
    struct Way {
        std::function<void(GameHarness&)> close;
        Millis inputBack;
        std::string card;
    };
    const std::vector<Way> ways{
        {[](GameHarness& game) { game.tap(rightEdge); }, 800ms, "toyBox"},
        {[](GameHarness& game) { game.tap("homeButton.png"); }, 800ms, "toyBox"},
        {[](GameHarness& game) { swipeStrip(game, 1); }, 100ms, "title"},
    };
    GameHarness game({.savedData = Record{.toys = {"mouse"}}});
    for (const Way& way : ways) {
        openToyBox(game);
        // A move of 100 would change the card on the strip, where 71 is enough, but it must leave
        // an open box open.
        game.drag({300, 100}, {200, 100}); // not far enough
        waitForStrip(game);
        EXPECT_EQ(game.state(), ScreenState::toyBox);
        EXPECT_NEAR(boxScale(game), 0.8, 1e-9);
        EXPECT_EQ(menuMusic(game), std::pair(0.0, 1.0));
        EXPECT_TRUE(isNear(game.find("mouseToy.png").centre(), {244, 156}));
        EXPECT_TRUE(game.shows("balloonToy.png"));
        // The yarn is not among the saved toys, so its faint slot stands in its place. The mouse
        // is, so it is shown without its slot.
        EXPECT_EQ(game.find("yarnSlot.png").alpha, 0.65);
        for (const std::string_view hidden :
             {front, {"mouseToySlot.png"}, {"yarn.png"}, {"continueButton*"}}) {
            EXPECT_FALSE(game.shows(hidden)) << hidden;
        }

        Timeline timeline(game);
        way.close(game);
        EXPECT_TRUE(timeline.reaches(way.inputBack, [&] { return game.buttonsActive(); }));
        game.wait(1500ms);
        EXPECT_EQ(centredCard(game), way.card);
        EXPECT_EQ(game.state(), ScreenState::title);
        EXPECT_NEAR(boxScale(game), 0.75, 1e-9);
        EXPECT_EQ(alphaOf(game, front), 1);
        EXPECT_EQ(menuMusic(game), std::pair(1.0, 0.0));
    }
}

TEST(ToyBox, AToyIsEnlargedPlayedAndPutBack) {
    GameHarness game({.savedData = Record{.toys = {"catBowl"}}});
    openToyBox(game);
    game.forgetEvents();
    game.tap("yarnSlot.png");
    EXPECT_THAT(game.heard(), IsEmpty());

    Timeline enlarging(game);
    game.tap("catBowl.png");
    EXPECT_TRUE(enlarging.reaches(300ms, [&] { return game.buttonsActive(); }));
    game.wait(1s);
    // The enlarged toy is measured on the stage, so the scale of 0.8 of the open box counts as
    // well: 208 * 1.2 * 0.8 is 199.68.
    EXPECT_NEAR(game.find("catBowl.png").bounds.width(), 208 * 1.2 * 0.8, 6);
    EXPECT_FALSE(game.shows("balloonToy.png") || game.shows("homeButton.png"));
    EXPECT_TRUE(isNear(game.find("xButton.png").centre(), {408, 40}));

    game.forgetEvents();
    // The first drag would be a swipe on the strip, but with a toy enlarged it must neither close
    // nor move the box. The second moves by 20 and still counts as a tap on the toy, so exactly
    // one pair of sounds is heard.
    game.drag({256, 192}, {20, 192});
    game.drag({256, 192}, {276, 192}); // a smudged tap
    game.wait(100ms);
    EXPECT_THAT(game.heard(), ElementsAre("yumYum", "foodCrunch"));
    EXPECT_TRUE(isNear(game.find(box).centre(), stageCentre));

    Timeline puttingBack(game);
    game.tap("xButton.png");
    EXPECT_TRUE(puttingBack.reaches(1100ms, [&] { return game.buttonsActive(); }));
    EXPECT_EQ(game.state(), ScreenState::toyBox);
    EXPECT_FALSE(game.shows("starburst.png") || game.shows("xButton.png"));
    EXPECT_TRUE(game.shows("balloonToy.png") && game.shows("homeButton.png"));
}

// Plays each toy and puts it back after a random wait of 10 to 1200ms, so that the playing is cut
// off at many different points. Place, width and opacity must then be what they were before the
// tap.
TEST(ToyBox, EveryToyReturnsToItsPlaceHoweverItIsInterrupted) {
    GameHarness game({.savedData = Record{.hasAllToys = true}});
    openToyBox(game);
    game.step();
    Random random(1);
    for (const GiftOption& toy : giftOptions()) {
        SCOPED_TRACE(toy.id);
        const Shown before = game.find(toy.imagePath());
        game.tap(before.centre());
        game.waitForInput();
        ASSERT_GT(game.find(toy.imagePath()).bounds.height(), 3 * before.bounds.height());

        game.forgetEvents();
        game.tap(stageCentre);
        game.wait(Millis(random.between(10, 1200)));
        // The number of sounds must not depend on the wait, so a second sound has to be under way
        // even after 10ms.
        EXPECT_EQ(game.heard().size(), toy.soundTwo.empty() ? 1U : 2U);
        game.tap(leftEdge);
        game.waitForInput();
        game.step();

        const Shown after = game.find(toy.imagePath());
        EXPECT_TRUE(isNear(after.centre(), before.centre()));
        EXPECT_NEAR(after.bounds.width(), before.bounds.width(), 0.01);
        EXPECT_EQ(after.alpha, 1);
    }
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(ToyBox, TheContinueButtonCoversNoToy) {
    // Every toy is earned but the mouse, which the next turn wins.
    Record record{.stars = meterGoalPiecesAt(ProgressStage::stage0)};
    for (const GiftOption& toy : giftOptions()) {
        if (toy.id != "mouse") {
            record.toys.emplace_back(toy.id);
        }
    }
    for (const std::string device : {"tablet", "phone960", "phone"}) {
        SCOPED_TRACE(device);
        GameHarness game({.device = device, .savedData = record});
        startLesson(game, Game::letsCount);
        // Plays until the mouse has been won and the box has opened for it. All the toys are then
        // in the box together with the continue button, and each can be checked against it.
        Player(game, Game::letsCount).playUntil([&] {
            return game.state() == ScreenState::toyBox && game.buttonsActive();
        });
        const Box continueButton = game.find("continueButtonV2.png").bounds;
        for (const GiftOption& toy : giftOptions()) {
            EXPECT_FALSE(game.find(toy.imagePath()).bounds.overlaps(continueButton)) << toy.id;
        }
    }
}

// The tap on the edge has started to carry the box away when the tap in the middle opens it. It
// must come back and rest as an open box in the middle.
TEST(ToyBox, TappedInPassingItStaysInTheMiddle) {
    GameHarness game;
    goToCard(game, Character::penguin);
    swipeStrip(game, 1);
    waitForStrip(game);
    game.tap(rightEdge);
    game.wait(50ms);
    game.tap(stageCentre);
    waitForStrip(game);
    EXPECT_EQ(game.state(), ScreenState::toyBox);
    EXPECT_EQ(centredCard(game), "toyBox");
}

// A swipe gives input back after about 100ms, so the tap at 300ms is taken and starts a lesson
// from the title. Nothing left over from closing the box may switch input on again while that
// lesson is being brought in.
TEST(ToyBox, ASwipeOutOfItDoesNotOpenInputOnALessonThatIsStarting) {
    GameHarness game;
    openToyBox(game);
    swipeStrip(game, 1);
    game.wait(300ms);
    game.tap(stageCentre);
    EXPECT_FALSE(game.waitUntil([&] { return game.buttonsActive(); }, 3s));
    EXPECT_EQ(game.state(), ScreenState::game);
}

} // namespace
} // namespace pemberlin
