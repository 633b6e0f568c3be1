// The card strip: its cards, how it moves under the finger, and the way home.
#include "menuTesting.h"

#include <algorithm>

namespace pemberlin {
namespace {

// One make-up of the strip. Both the test of the plain swipes and the one of the random pushes run
// through these rows.
struct Row {
    std::vector<std::string> switchedOff;
    std::vector<std::string> forwards; ///< the cards that swipes bring, from the title on
    std::string leftOfTitle;
};

// A name that comes twice in a row marks an end of the strip, where a swipe brings the same card
// back. With at most one guide off, the forward swipes go from the toy box to the first guide
// again without passing the title. With two off they stop at the remaining guide, and with three
// off at the toy box, which then stands to the right of the title and not to its left.
const std::vector<Row> rows{
    {{}, {"shark", "cat", "penguin", "toyBox", "shark", "cat", "penguin", "toyBox", "shark"}, "toyBox"},
    {{"cat"}, {"shark", "penguin", "toyBox", "shark", "penguin", "toyBox", "shark"}, "toyBox"},
    {{"shark", "penguin"}, {"cat", "cat"}, "toyBox"},
    {{"shark", "cat", "penguin"}, {"toyBox", "toyBox"}, "title"},
};

// The title and the toy box have no guide, which shownGuide() reports as an empty string, so the
// two can be compared directly.
std::string guideOf(const std::string& card) {
    return card == "title" || card == "toyBox" ? "" : card;
}

// The strip must be at rest before the centred card is read, or the answer would depend on how far
// the swipe had got.
std::string afterSwipe(GameHarness& game, int direction) {
    swipeStrip(game, direction);
    waitForStrip(game);
    return centredCard(game);
}

/// The centres of the cards on the screen, from left to right.
std::vector<double> cardsInSight(const Harness& game) {
    std::vector<double> centres;
    for (const std::string_view name : {"slide*", "selectScreenToyBoxBG.png"}) {
        for (const Shown& card : game.findAll(name)) {
            centres.push_back(card.centre().x);
        }
    }
    // The cards were gathered by image name, which says nothing about where they stand, and
    // standEvenly() compares neighbours.
    std::ranges::sort(centres);
    return centres;
}

// Neighbouring centres should be 376 apart. At rest they can be off by one: -120, 257 and 632 give
// gaps of 377 and 375, which the limit of 1.01 lets through. No card or a single card counts as
// even, as there is no pair to compare.
bool standEvenly(const std::vector<double>& centres) {
    const auto isUneven = [](double left, double right) { return std::abs(right - left - 376) > 1.01; };
    return std::ranges::adjacent_find(centres, isUneven) == centres.end();
}

TEST(Strip, StartUpEndsOnTheTitleCardWithItsMusicAndButtons) {
    GameHarness game;
    Timeline timeline(game);
    EXPECT_TRUE(timeline.hears(2600ms, "musicMenu"));
    EXPECT_TRUE(timeline.reaches(3300ms, [&] { return game.buttonsActive(); }));
    waitForStrip(game);

    EXPECT_EQ(game.state(), ScreenState::title);
    // From left to right these are the toy box, the title and the first guide.
    EXPECT_THAT(cardsInSight(game), testing::Pointwise(testing::DoubleNear(0.01), {-120, 257, 632}));
    EXPECT_TRUE(game.shows("titlePlayButtonV2.png"));
    EXPECT_TRUE(isNear(game.find("forParentsButton.png").centre(), {447, 38}));
    EXPECT_FALSE(game.shows("homeButton.png") || game.shows("continueButtonV2.png"));
    EXPECT_EQ(menuMusic(game), std::pair(1.0, 0.0));
    EXPECT_THAT(game.missing(), IsEmpty());
}

// Swipes forwards once from the title through the row's cards, then returns and swipes back twice.
// The second swipe back must give the same card as the first, which shows that the strip ends
// there. The state stays title even when that card is the toy box.
TEST(Strip, LoopsOrEndsAsItsCardsAllowAndEachBringsItsGuide) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.forwards.size());
        GameHarness game({.savedData = Record{.switchedOff = row.switchedOff}});
        waitForStrip(game);
        for (const std::string& card : row.forwards) {
            EXPECT_EQ(afterSwipe(game, 1), card);
            game.wait(1s);
            EXPECT_EQ(shownGuide(game), guideOf(card));
            EXPECT_EQ(game.state(), ScreenState::select);
            EXPECT_TRUE(isNear(game.find("homeButton.png").centre(), {27, 23}));
        }
        reachTitle(game);
        EXPECT_EQ(afterSwipe(game, -1), row.leftOfTitle);
        EXPECT_EQ(afterSwipe(game, -1), row.leftOfTitle);
        EXPECT_EQ(game.state(), ScreenState::title);
    }
}

// Five swipes end on the shark of the second lap, and the way back from there leads through the
// toy box and the whole first lap. Six end on the cat of the second lap, and from there the shark
// is followed by the title at once.
TEST(Strip, GoingBackPassesTheToyBoxOnlyFromTheStartOfANewLap) {
    const auto cardsGoingBack = [](int swipesForward) {
        GameHarness game;
        waitForStrip(game);
        for (int i = 0; i < swipesForward; ++i) {
            afterSwipe(game, 1);
        }
        std::vector<std::string> cards;
        // The limit of nine cards ends the loop if the title does not turn up, so that a failure
        // shows as a wrong list and not as a hang.
        while (centredCard(game) != "title" && cards.size() < 9) {
            cards.push_back(afterSwipe(game, -1));
        }
        return cards;
    };
    EXPECT_THAT(cardsGoingBack(5), ElementsAre("toyBox", "penguin", "cat", "shark", "title"));
    EXPECT_THAT(cardsGoingBack(6), ElementsAre("shark", "title"));
}

// The step from the toy box to the shark is where the strip starts over. The buttons of the title
// must not come into view during that move, so they are watched for two seconds.
TEST(Strip, TheTitlesButtonsStayAwayWhileItWraps) {
    GameHarness game;
    goToCard(game, Character::penguin);
    afterSwipe(game, 1);
    game.tap(rightEdge);
    EXPECT_FALSE(game.waitUntil([&] { return game.shows("forParentsButton.png"); }, 2s));
    EXPECT_EQ(centredCard(game), "shark");
}

TEST(Strip, TellsTapsDragsAndSwipesApart) {
    struct Case {
        Point from;
        double moved;
        TouchPhase end;
        std::string card;
        std::vector<std::string> sounds;
    };
    // The rows come in pairs on either side of a limit. Moving by 9 is still a tap on the edge,
    // while 10 is a drag too short to change the card. A drag of 70 falls back and one of 71 goes
    // on. A tap at a height of 93 goes back but one at 92 does not. A cancelled touch leaves the
    // card as it was, even after a drag of 300.
    const std::vector<Case> cases{
        {{423, 200}, 9, TouchPhase::ended, "penguin", {"slideAhead"}},
        {{423, 200}, 10, TouchPhase::ended, "cat", {}},
        {{89, 93}, 0, TouchPhase::ended, "shark", {"slideBack"}},
        {{89, 92}, 0, TouchPhase::ended, "cat", {}},
        {{150, 250}, 0, TouchPhase::ended, "cat", {"corner"}}, // on the guide
        {{300, 60}, -70, TouchPhase::ended, "cat", {}},
        {{300, 60}, -71, TouchPhase::ended, "penguin", {"slideAhead"}},
        {{100, 60}, 350, TouchPhase::ended, "shark", {"slideBack"}},
        {{400, 60}, -300, TouchPhase::cancelled, "cat", {}},
        {{236, 134}, 0, TouchPhase::cancelled, "cat", {}}, // on a tile
    };
    GameHarness game;
    for (const Case& touch : cases) {
        SCOPED_TRACE(testing::Message() << touch.from << " moved by " << touch.moved);
        goToCard(game, Character::cat);
        // Lets the strip and the guide settle, so that after the events are forgotten the sounds
        // heard below come from this touch.
        game.wait(2s);
        game.forgetEvents();
        const Point to = touch.from + Point{touch.moved, 0};
        game.touch(TouchPhase::began, touch.from);
        game.touch(TouchPhase::moved, to);
        game.step();
        // The card follows the finger one to one while it is down, whatever the touch turns into
        // later. From 296 a move of -70 puts it at 226.
        EXPECT_NEAR(game.find("slideCat.png").centre().x, 296 + touch.moved, 0.01);
        game.touch(touch.end, to);
        EXPECT_EQ(game.heard(), touch.sounds);
        waitForStrip(game);
        EXPECT_EQ(centredCard(game), touch.card);
    }
}

TEST(Strip, ACardShowsTheTilesOfItsGamesThatAreOn) {
    GameHarness game({.savedData = Record{.switchedOff = {"shark1", "penguin1", "penguin3"}}});
    // Places are given relative to the centre of a resting card, so (-30, -58) means (266, 134) on
    // the stage.
    const auto tileStands = [&game](std::string_view tile, Point onCard) {
        return isNear(game.find(tile).centre(), Point{296, 192} + onCard, 1.6);
    };
    goToCard(game, Character::shark);
    EXPECT_FALSE(game.shows("game2.png"));
    EXPECT_TRUE(tileStands("game8.png", {-30, -58}));
    EXPECT_TRUE(tileStands("game5.png", {43, 62}));
    goToCard(game, Character::cat);
    EXPECT_TRUE(tileStands("game1.png", {-45, -58}));
    EXPECT_TRUE(tileStands("game4.png", {95, -58}));
    EXPECT_TRUE(tileStands("game3.png", {29, 62}));
    goToCard(game, Character::penguin);
    EXPECT_TRUE(tileStands("game6.png", {20, -8}));
}

// Home acts when the finger comes down, not when it is lifted, so the title is reached with the
// finger still on the screen. Lifting it three seconds later must do nothing more, which is why a
// single "down" is all that may be heard.
TEST(Strip, HomeRunsBackCardByCardAndASlowPressIsNotPlay) {
    GameHarness game;
    goToCard(game, Character::penguin);
    const Point home = game.find("homeButton.png").centre();
    Timeline timeline(game);
    game.touch(TouchPhase::began, home);
    EXPECT_TRUE(timeline.reaches(240ms, [&] { return game.state() == ScreenState::title; }));
    EXPECT_TRUE(timeline.reaches(320ms, [&] { return game.buttonsActive(); }));
    game.wait(3s);
    game.touch(TouchPhase::ended, home);
    game.wait(2s);

    EXPECT_THAT(game.heard(), ElementsAre("down"));
    EXPECT_EQ(centredCard(game), "title");
    EXPECT_EQ(shownGuide(game), "");
}

// The second tap comes one step after the first, when the shark's guide has just been told to go.
// It must be there again once its card is back.
TEST(Strip, ACardCalledBackAtOnceGetsItsGuideAgain) {
    GameHarness game;
    goToCard(game, Character::shark);
    game.tap(leftEdge);
    game.step();
    game.tap(rightEdge);
    game.wait(2s);
    EXPECT_EQ(shownGuide(game), "shark");
}

// Input comes on about 3.3 seconds after the start, so this touch begins just before it and ends
// after it. A full tap on the middle of the title would start a lesson and switch the buttons off.
TEST(Strip, IgnoresATouchThatBeganWhileInputWasOff) {
    GameHarness game;
    game.wait(3s);
    game.touch(TouchPhase::began, stageCentre);
    waitForStrip(game);
    game.touch(TouchPhase::ended, stageCentre);
    EXPECT_TRUE(game.buttonsActive());
}

// Each key is pressed twice, first at the title, where it must make no sound, and then on the
// cat's card. Rows that expect the title are keys that lead home. Those that expect the cat are
// keys without effect, among them the back key on a tablet.
TEST(Strip, OnATVOnlyTheBackKeysActAndNotAtTheTitle) {
    struct Case {
        std::string device;
        std::string key;
        int code;
        std::string card;
    };
    for (const Case& remote : std::vector<Case>{{"firetv", "back", 4, "title"},
                                                {"appletv", "menu", 0, "title"},
                                                {"ouya", "buttonB", 0, "title"},
                                                {"ouya", "menu", 0, "cat"},
                                                {"ouya", "right", 0, "cat"},
                                                {"tablet", "back", 4, "cat"}}) {
        SCOPED_TRACE(remote.device + " " + remote.key);
        GameHarness game({.device = remote.device});
        waitForStrip(game);
        game.forgetEvents();
        game.press(remote.key, remote.code);
        EXPECT_THAT(game.heard(), IsEmpty());

        goToCard(game, Character::cat);
        game.press(remote.key, remote.code);
        waitForStrip(game);
        EXPECT_EQ(centredCard(game), remote.card);
    }
}

/// A swipe, an edge tap, a home press or a drag that is cancelled.
void pushStripAbout(GameHarness& game, Random& random) {
    // Backwards is the rarer choice, so the pushes drift forwards and can carry the strip through
    // several laps.
    const int direction = random.oneIn(3) ? -1 : 1;
    const int kind = random.between(0, 9);
    if (kind < 5) {
        game.tap(Point{256 + 400.0 * direction, 200});
    } else if (kind < 8) {
        // The finger travels twice the reach, from 12 to 800, so these drags fall on both sides of
        // the 70 that parts a drag that falls back from a swipe. A reach of 35 moves 70 and one of
        // 36 moves 72.
        const double reach = random.between(6, 400) * direction;
        game.drag({256 + reach, 360}, {256 - reach, 360}, Millis(random.between(20, 200)));
    } else if (kind == 8) {
        game.touch(TouchPhase::began, {256, 360});
        game.touch(TouchPhase::moved, {256 - 400.0 * direction, 360});
        game.step();
        game.touch(TouchPhase::cancelled, {256 - 400.0 * direction, 360});
    } else if (game.shows("homeButton.png")) {
        game.tap("homeButton.png");
    }
}

// Pushes the strip again while it may still be moving from the last push, checks the spacing at
// each step on the way, and then checks the whole picture at rest. The seed is the number of the
// row's swipes, so a failing run comes back the same.
TEST(Strip, AnyRunOfSwipesEdgeTapsAndHomePressesEndsAtRestOnACard) {
    for (const Row& row : rows) {
        GameHarness game({.device = "phone", .savedData = Record{.switchedOff = row.switchedOff}});
        waitForStrip(game);
        const int objects = game.live().objects;
        // Matches the rows above: the strip goes round with no guide or one guide off, and has two
        // ends from two on.
        const bool loops = row.switchedOff.size() < 2;
        Random random(std::ssize(row.forwards));
        for (int run = 0; run < 30; ++run) {
            SCOPED_TRACE(testing::Message() << row.switchedOff.size() << " cards off, run " << run);
            for (int push = random.between(1, 12); push > 0; --push) {
                pushStripAbout(game, random);
                for (int steps = random.between(0, 12); steps > 0; --steps) {
                    game.step();
                    ASSERT_TRUE(standEvenly(cardsInSight(game)));
                }
            }
            game.wait(2500ms);

            const std::string card = centredCard(game);
            ASSERT_TRUE(game.buttonsActive());
            ASSERT_THAT(cardsInSight(game),
                        Contains(testing::DoubleNear(guideOf(card).empty() ? 256.5 : 296, 0.51)));
            ASSERT_EQ(shownGuide(game), guideOf(card));
            ASSERT_EQ(alphaOf(game, "forParentsButton.png"), card == "title" ? 1 : 0);
            ASSERT_EQ(alphaOf(game, "homeButton.png"), card == "title" ? 0 : 1);
            if (loops) {
                // The toy box to the left of the title is the end of the strip, with no card
                // beyond it, so two cards are in sight. The same box reached by going forwards has
                // the state select and a neighbour on each side.
                const bool isAtLeftEnd = card == "toyBox" && game.state() == ScreenState::title;
                ASSERT_EQ(cardsInSight(game).size(), isAtLeftEnd ? 2U : 3U);
            }
        }
        // The strip may have come to rest on another card than at the start. The count must be the
        // same on whichever card that is.
        EXPECT_EQ(game.live().objects, objects);
    }
}

} // namespace
} // namespace pemberlin
