// From the strip into a lesson and back, and the order in which Play offers the lessons.
#include "menuTesting.h"
#include "menus/lessonOrder.h"

namespace pemberlin {
namespace {

// Follows one tap on the cat card's tile from the first sound to the start of the lesson's music.
// The steps are listed in the order they must come: the spoken name, the guide going, the card
// going, the white cover, then the lesson's music while the cover is still fully opaque.
TEST(LessonLaunch, ATileZoomsIsNamedAndHandsOverUnderTheCover) {
    GameHarness game;
    goToCard(game, Character::cat);
    game.wait(1s);
    Timeline timeline(game);
    game.tap("game1.png");
    EXPECT_EQ(game.state(), ScreenState::game);
    EXPECT_EQ(game.findAll("confettiParticle.png").size(), 15U);

    EXPECT_TRUE(timeline.hears(300ms, "letsCount2"));
    EXPECT_TRUE(timeline.reaches(550ms, [&] { return shownGuide(game).empty(); }));
    EXPECT_TRUE(timeline.reaches(1101ms, [&] { return !game.shows("slideCat.png"); }));
    EXPECT_FALSE(game.shows("game4.png") || game.shows("homeButton.png"));
    // (296, 192) is the spot where a guide's card rests when centred, so the tile has moved there
    // from its own place on the card.
    EXPECT_TRUE(isNear(game.find("game1.png").centre(), {296, 192}));
    EXPECT_EQ(menuMusic(game), std::pair(0.0, 0.0));
    EXPECT_TRUE(timeline.reaches(1600ms, [&] { return game.shows("bgWhite.png"); }));
    EXPECT_FALSE(game.buttonsActive());
    EXPECT_TRUE(timeline.hears(2301ms, "musicGame2"));
    EXPECT_EQ(alphaOf(game, "bgWhite.png"), 1);
}

// The tap on the edge has set the strip moving towards the next card, and 50ms later the cat's
// tile is still on the screen. The lesson must belong to the tile that was hit, not to the card
// that was on its way in.
TEST(LessonLaunch, ATileTappedInPassingStartsItsOwnCardsLesson) {
    GameHarness game;
    goToCard(game, Character::cat);
    game.tap(rightEdge);
    game.wait(50ms);
    game.tap("game1.png");
    game.wait(1500ms);
    EXPECT_TRUE(isNear(game.find("game1.png").centre(), {296, 192}));
    game.wait(2s);
    EXPECT_EQ(shownGuide(game), "cat");
}

// Each row names the card expected to the right of the cat on return. With nothing off that is the
// penguin, with the penguin off it is the toy box, and switching off the shark changes nothing on
// that side.
TEST(LessonLaunch, LeavingReturnsToTheCardWithItsNeighboursAndLeavesNothingBehind) {
    struct Case {
        std::vector<std::string> switchedOff;
        std::string onTheRight;
    };
    for (const Case& row :
         std::vector<Case>{{{}, "penguin"}, {{"penguin"}, "toyBox"}, {{"shark"}, "penguin"}}) {
        GameHarness game({.savedData = Record{.switchedOff = row.switchedOff}});
        goToCard(game, Character::cat);
        game.wait(3s);
        // Counted after three seconds of rest on the card. The counts after the lesson are also
        // taken after three seconds, so that both see the card in a settled state and a difference
        // means something was left behind or lost.
        const LiveCounts before = game.live();

        startLesson(game, Game::letsCount);
        game.waitForInput();
        game.wait(1s);
        Timeline timeline(game);
        game.tap("gameBackButton.png");
        EXPECT_TRUE(timeline.reaches(751ms, [&] { return centredCard(game) == "cat"; }));
        EXPECT_TRUE(timeline.reaches(1451ms, [&] { return game.buttonsActive(); }));
        game.wait(3s);
        EXPECT_EQ(shownGuide(game), "cat");
        EXPECT_EQ(game.live().objects, before.objects);
        EXPECT_EQ(game.live().listeners, before.listeners);

        swipeStrip(game, 1);
        waitForStrip(game);
        EXPECT_EQ(centredCard(game), row.onTheRight);
        reachTitle(game);
        EXPECT_TRUE(game.shows("titleContinueButtonV2.png") && !game.shows("titlePlayButtonV2.png"));
    }
}

// The same point is tapped twice. The lemon lives until the end of the inner block, so the first
// tap falls on it and must change nothing, while the second finds the bare button and leaves the
// lesson.
TEST(LessonLaunch, TheBackButtonTakesNoTouchOnWhatIsDrawnOverIt) {
    GameHarness game;
    startLesson(game, Game::letsCount);
    game.waitForInput();
    const Point button = game.find("gameBackButton.png").centre();
    {
        // As a thing of the game that has come to lie there, drawn above the button.
        const OwnedNode lemon(game.engine().stage.newImage("Images/lemon.png", {60, 60}, button));
        game.tap(button);
        game.wait(1s);
        EXPECT_EQ(game.state(), ScreenState::game);
        EXPECT_THAT(game.heard(), Not(Contains("down")));
    }
    game.tap(button);
    game.wait(1s);
    EXPECT_EQ(game.state(), ScreenState::select);
}

// The position is the value of gameProgressCurrent saved once Play has chosen. With stages of 33
// and 33 the first two positions are passed over and 3 is saved. The choice also goes round the
// end: from 27 it comes to 1, and from 25, with most games switched off, to 15.
TEST(LessonLaunch, PlayMovesToTheNextLessonAndStartsIt) {
    struct Case {
        Record record;
        int position;
        std::string card;
        std::string spokenName;
    };
    const std::vector<Case> cases{
        {{}, 1, "shark", "findTheNumber"},
        {{.stages = {33, 33}}, 3, "penguin", "sequenceSolver"},
        {{.stages = {66, 100, 66, 100, 100, 100, 66, 100, 100}}, 20, "cat", "letsCount2"},
        {{.stages = {0, 50}}, 2, "cat", "letsCount2"},
        {{.switchedOff = {"shark", "cat1"}}, 3, "penguin", "sequenceSolver"},
        {{.stage = ProgressStage::stage100, .more = R"({"gameProgressCurrent": 4})"}, 5, "cat", "popIt"},
        {{.stage = ProgressStage::stage100, .more = R"({"gameProgressCurrent": 27})"},
         1,
         "shark",
         "findTheNumber"},
        {{.switchedOff = {"shark", "cat", "penguin1", "penguin3"},
          .stages = {0, 0, 0, 0, 0, 100},
          .more = R"({"gameProgressCurrent": 25})"},
         15,
         "penguin",
         "connectTheDots"},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(std::string(next.record));
        GameHarness game({.savedData = next.record});
        waitForStrip(game);
        Timeline timeline(game);
        game.tap("titlePlayButtonV2.png");
        EXPECT_TRUE(timeline.reaches(1200ms, [&] { return game.state() == ScreenState::game; }));
        EXPECT_EQ(savedRecord(game).gameProgressCurrent, next.position);
        EXPECT_EQ(centredCard(game), next.card);
        EXPECT_EQ(shownGuide(game), next.card);
        EXPECT_TRUE(timeline.hears(1500ms, next.spokenName));
    }
}

// Play has no lesson to offer here, so for four seconds input must stay on and the title must stay
// in the middle. The toy box must still open afterwards.
TEST(LessonLaunch, WithEveryGameOffPlayStartsNothing) {
    GameHarness game({.savedData = Record{.switchedOff = {"shark", "cat", "penguin"}}});
    waitForStrip(game);
    game.tap("titlePlayButtonV2.png");
    EXPECT_FALSE(game.waitUntil([&] { return !game.buttonsActive() || centredCard(game) != "title"; }, 4s));
    openToyBox(game);
    EXPECT_TRUE(game.shows("balloonToy.png"));
}

// The stage has to be set before the tap is noted, since the entry depends on it. Filling every
// game with 100 afterwards lets advance() move on by a single position, so an expected 5, 12 or 19
// means that the tap was noted as 4, 11 or 18. Stages 66 and 100 share the last of these.
TEST(LessonOrder, ATileTapCountsAsTheGamesEntryForItsStage) {
    for (const auto& [stage, positionAfter] : {std::pair(0, 5), {33, 12}, {66, 19}, {100, 19}}) {
        SavedData savedData;
        LessonOrder order(savedData);
        savedData.progressOf(Game::peekABoo).progress = stage;
        order.noteTileTap(Game::peekABoo);
        savedData.gameProgress.fill({100});
        order.advance();
        EXPECT_EQ(savedData.gameProgressCurrent, positionAfter);
    }
}

} // namespace
} // namespace pemberlin
