/*
 * Watches numbers come out at spots of an aquarium, where the player has to touch the one asked
 * for, and checks places, depths, sounds and stars over long stretches of game time. The helpers
 * read the scene from outside: numbersIn finds the numbers, spotOf matches one against the table
 * numberPositions, and waitAt combines both to catch a number as its stay begins. Since spots are
 * drawn at random, tests wait for a situation instead of a fixed time, and measure exact cues only
 * from there. Node handles are kept across waits, so a test can follow one number from spot to
 * spot.
 */
#include "minigames/peekABoo/layout.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

#include <array>
#include <functional>
#include <map>
#include <set>

namespace pemberlin::peekABoo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Key;
using testing::Le;

constexpr Point guide{halfW - 135, halfH + 90};
constexpr Point thoughtBubble{halfW - 135, halfH - 70};

constexpr std::size_t fishRide = 0;
constexpr std::size_t bubbleRide = 1;
constexpr std::size_t lowerCave = 6;

/// The first turns of these ask for 1 alone, and for 4 among two others.
const Record alone{.hasAllToys = true};
const Record inCompany{.stage = ProgressStage::stage33, .stars = 1};

/// Returns the time at which the lesson began.
Millis begin(GameHarness& game) {
    startLesson(game, Game::peekABoo);
    return game.now();
}

/// The spot at which a number is all the way out.
std::optional<std::size_t> spotOf(const Node& number) {
    // A ride is recognised by its rotation and centred anchor, because its position keeps
    // changing; a hiding place by its position, to within rounding. Tint and full alpha must fit
    // as well, so a number that is sliding, growing out of sight or fading matches no spot and
    // gives nullopt.
    for (std::size_t index = 0; index < numberPositions.size(); ++index) {
        const PeekSpot& spot = numberPositions.at(index);
        const bool isThere = spot.isRide() ? number->rotation == spot.rotationPeek && number->anchorY == 0.5
                                           : distance(number->position(), spotOrigin + spot.peek) < 1e-6;
        if (isThere && number->tint == spot.color && number->alpha == 1) {
            return index;
        }
    }
    return std::nullopt;
}

/// The numbers that have appeared, on the screen or off it.
std::map<int, Node> numbersIn(const Harness& game) {
    std::map<int, Node> numbers;
    for (const Shown& shown : game.scene()) {
        if (const auto value = numberAfter("aquarium", shown.image)) {
            numbers[*value] = shown.node;
        }
    }
    return numbers;
}

/// In a turn `inCompany`, waits until the asked number, or else one of the others, has newly come to a spot.
Node waitAt(GameHarness& game, std::size_t spot, Answer which) {
    // Uses EXPECT because the ASSERT macros can only stand in functions that return void. In these
    // turns 4 is the asked number and 2 one of the others. The wait for the number to be away from
    // the spot comes first: without it, a number already there would be returned at some unknown
    // point of its stay. The long limit allows for the random choice of spots.
    EXPECT_TRUE(game.waitUntil([&] { return numbersIn(game).size() == 3; }));
    Node number = which == Answer::right ? numbersIn(game).at(4) : numbersIn(game).at(2);
    EXPECT_TRUE(game.waitUntil([&] { return spotOf(number) != spot; }));
    EXPECT_TRUE(game.waitUntil([&] { return spotOf(number) == spot; }, 3600s));
    return number;
}

/// Lets the fish come into view, and the bubble rise clear of the other spots.
void waitUntilInReach(GameHarness& game, const Node& number, std::size_t spot) {
    // The other spots need no wait: for them the condition is true at once.
    EXPECT_TRUE(game.waitUntil(
        [&] { return spot == fishRide ? number->x < halfW - 10 : spot != bubbleRide || number->y < 20; }));
}

void tapOn(Harness& game, const Node& number) {
    // Aims at the middle of the picture's bounds, which need not be the node's own position, as
    // the anchor differs between spots.
    game.tap(number->contentBounds().centre());
}

/// The corners of the picture's box as it stands, turned, on the stage.
std::array<Point, 4> cornersOf(const Node& picture) {
    // Each corner is converted by itself, which keeps the rotation; an upright box around a turned
    // picture would be larger and report overlaps that are not there. The corners go round the
    // box, so neighbours in the array share a side, as overlap requires.
    const Box box = picture->localBounds();
    return {picture->localToContent({box.left, box.top}), picture->localToContent({box.right, box.top}),
            picture->localToContent({box.right, box.bottom}),
            picture->localToContent({box.left, box.bottom})};
}

/// Whether two turned boxes overlap: they do unless a side of one has the whole of the other beyond it.
bool overlap(const std::array<Point, 4>& a, const std::array<Point, 4>& b) {
    const auto isSeparatedBySideOf = [](const std::array<Point, 4>& one, const std::array<Point, 4>& other) {
        // The sign of `side` tells on which side of the line through two corners a point lies, and
        // the corner two places on shows which sign means inside. For a box from (0, 0) to (1, 1),
        // the right-hand side gives 1 - x: the inner corner at x = 0 yields 1, a corner of the
        // other box at x = 2 yields -1, and the product is negative. A product of 0 counts as
        // beyond, so boxes that merely touch do not overlap.
        for (std::size_t k = 0; k < one.size(); ++k) {
            const Point from = one.at(k);
            const Point to = one.at((k + 1) % one.size());
            const auto side = [&](Point p) {
                return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
            };
            const double inner = side(one.at((k + 2) % one.size()));
            if (std::ranges::all_of(other, [&](Point p) { return side(p) * inner <= 0; })) {
                return true;
            }
        }
        return false;
    };
    // Both directions are needed, because the dividing line may run along a side of either box.
    return !isSeparatedBySideOf(a, b) && !isSeparatedBySideOf(b, a);
}

// The place in the scene's list, where a greater index counts as further in front. An object that
// is not in the scene gets the length of the list, and so seems to be in front of everything.
std::ptrdiff_t depthOf(const Harness& game, const Node& object) {
    const std::vector<Shown> scene = game.scene();
    return std::ranges::find(scene, object, &Shown::node) - scene.begin();
}

int timesHeard(const Harness& game, std::string_view name) {
    return static_cast<int>(std::ranges::count(game.heard(), name));
}

TEST(PeekABoo, AsksAtTheStartAndAgainAtATouchOnTheGuideOrAfterTwelveQuietSeconds) {
    GameHarness game({.savedData = inCompany});
    const Millis start = begin(game);
    game.wait(450ms);
    EXPECT_THAT(writtenNumbers(game), IsEmpty());
    game.wait(700ms);
    EXPECT_EQ(writtenNumbers(game).at(0).value, 4);
    game.wait(1000ms);
    EXPECT_THAT(writtenNumbers(game), IsEmpty());
    // The lesson is 2150 ms old here; a touch 100 ms later does start a new prompt.
    game.tap(guide);
    EXPECT_EQ(timesHeard(game, "canYouFindThe"), 1) << "the first prompt is not over";
    EXPECT_TRUE(heardOnCue(game, start, {{0ms, "canYouFindThe", 16}, {1200ms, "four", 17}}));

    game.wait(100ms);
    const Millis touched = game.now();
    game.tap(thoughtBubble);
    game.wait(200ms);
    EXPECT_THAT(numbersIn(game), IsEmpty());
    EXPECT_EQ(writtenNumbers(game).size(), 1U);
    game.wait(2250ms);
    game.tap(guide);
    game.wait(400ms);
    EXPECT_EQ(numbersIn(game).size(), 3U) << "a prompt holds back no number";

    game.wait(10s);
    // The three are the start, the touch on the bubble and the one after twelve quiet seconds. The
    // touch on the guide 2450 ms after the bubble adds none, and does not put off the repeat
    // either, which stays at 12017 ms from the bubble.
    EXPECT_EQ(timesHeard(game, "canYouFindThe"), 3);
    EXPECT_TRUE(heardOnCue(
        game, touched,
        {{0ms, "four"}, {0ms, "canYouFindThe", 16}, {1200ms, "four", 17}, {12017ms, "canYouFindThe", 16}}));
}

TEST(PeekABoo, ANumberCanBeTouchedOnlyWhileItIsOut) {
    // The times lie closely around the two limits: touches count from about 500 ms to about 4500
    // ms after the number is placed. Each case has a game of its own, so a found number cannot
    // affect the next.
    for (const auto& [after, isOut] :
         std::map<Millis, bool>{{450ms, false}, {520ms, true}, {4450ms, true}, {4520ms, false}}) {
        SCOPED_TRACE(after.count());
        GameHarness game({.savedData = alone});
        begin(game);
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("aquarium1.png"); }));
        const Node number = game.find("aquarium1.png").node;
        // A number starts its way out at about a tenth of its height, so this catches the moment
        // at which it is placed.
        ASSERT_TRUE(game.waitUntil([&] { return number->yScale < 0.101; }));
        const Millis placed = game.now();
        game.wait(after);

        tapOn(game, number);
        EXPECT_EQ(timesHeard(game, "bubblesSmall"), isOut ? 1 : 0);
        // In the shorter cases the cue at 1500 ms has not come yet.
        if (after > 1500ms) {
            EXPECT_TRUE(
                heardOnCue(game, placed,
                           {{300ms, "peek1Short|cartoon5"},
                            {1500ms, "sawShort|wiggleShort|boogaboogaShort|boingShort|yoohooWhistle"}}));
        }
    }
}

TEST(PeekABoo, NumbersVisitEverySpotAtItsDepthAndNeverShareOneOrOverlap) {
    GameHarness game({.savedData = inCompany});
    begin(game);
    ASSERT_TRUE(game.waitUntil([&] { return numbersIn(game).size() == 3; }));
    const std::map<int, Node> numbers = numbersIn(game);

    std::set<std::size_t> visited;
    int besideAnother = 0;
    for (int look = 0; look < 1500; ++look) {
        game.wait(400ms);
        std::set<std::size_t> held;
        std::map<std::size_t, std::array<Point, 4>> hiddenOut; // the spots and corners of those out of hiding
        for (const auto& [value, number] : numbers) {
            const std::optional<std::size_t> spot = spotOf(number);
            // The insertion fails when another number already holds the spot in this look, which
            // makes the assertion fail. Numbers between spots are let through.
            ASSERT_TRUE(!spot || held.insert(*spot).second);
            // Rides are left out, since they travel across the picture instead of keeping to a
            // place.
            if (spot && !numberPositions.at(*spot).isRide()) {
                // Compared only with the numbers met earlier in this look, and entered afterwards,
                // so a pair is tested once and no number against itself.
                for (const auto& [otherSpot, other] : hiddenOut) {
                    ++besideAnother;
                    EXPECT_FALSE(overlap(cornersOf(number), other))
                        << "at spots " << *spot << " and " << otherSpot;
                }
                hiddenOut[*spot] = cornersOf(number);
            }
            // Depth is checked on the first visit to a spot only. There a scenery row must lie in
            // front of the number exactly when its layer is higher than the spot's.
            if (!spot || !visited.insert(*spot).second) {
                continue;
            }
            for (const SceneryRow& row : sceneryRows) {
                EXPECT_EQ(depthOf(game, game.find(row.image).node) > depthOf(game, number),
                          row.layer > numberPositions.at(*spot).layer)
                    << row.image << " and spot " << *spot;
            }
        }
    }
    EXPECT_EQ(visited.size(), numberPositions.size());
    // Makes sure that the overlap check above had enough pairs to compare.
    EXPECT_GT(besideAnother, 50);

    // Ten minutes of rustling, often twice at once, have left the plant where it grew.
    const Node plant = game.find("peekGreenPlant.png").node;
    const auto isAtRest = [&] { return plant->position() == Point{halfW + 260, halfH + 130}; };
    // Waits for the plant to move first, so that the next line sees it come back from a rustle.
    // The position is compared exactly: a rustle that started from a displaced plant and returned
    // there would never match.
    EXPECT_TRUE(game.waitUntil([&] { return !isAtRest(); }, 300s));
    EXPECT_TRUE(game.waitUntil(isAtRest, 2s));
}

TEST(PeekABoo, ARideEndsOutOfSightOnTheLeftOrWhereBubblesPop) {
    GameHarness game({.savedData = inCompany});
    begin(game);
    const Box screen = game.engine().stage.viewport().visible;
    Node number = waitAt(game, fishRide, Answer::right);
    const double left = number->contentBounds().left;
    EXPECT_TRUE(left > screen.right && left < screen.right + 10) << "it comes into view at once: " << left;
    // Keeps the bounds from the latest step on which the number was still riding. When the wait
    // ends, the number has already left the ride, and its own bounds no longer tell where the ride
    // stopped.
    Box last;
    ASSERT_TRUE(game.waitUntil([&] {
        last = spotOf(number) == fishRide ? number->contentBounds() : last;
        return spotOf(number) != fishRide;
    }));
    EXPECT_NEAR(last.right, screen.left, 1);
    EXPECT_EQ(number->alpha, 1);

    number = waitAt(game, bubbleRide, Answer::right);
    EXPECT_TRUE(isNear(number->position(), {halfW + 60, halfH + 20}, 1));
    // The fade marks the end of the ride, 220 above its start: halfH + 20 less 220 is halfH - 200.
    ASSERT_TRUE(game.waitUntil([&] { return number->alpha < 1; }));
    EXPECT_TRUE(isNear(number->position(), {halfW + 60, halfH - 200}, 2));
    tapOn(game, number);
    EXPECT_EQ(timesHeard(game, "bubblesSmall"), 0) << "it is fading";
    game.wait(400ms);
    EXPECT_TRUE(number->alpha == 1 && spotOf(number) != bubbleRide);
}

/// The numbers that would take a touch now: those whose touch box, which follows them about, is live.
std::vector<Shown> touchableNumbers(const Harness& game) {
    std::vector<Point> boxes;
    // Walks the whole tree, and is a std::function so that it can call itself. It gathers the
    // positions of all live rectangles, whatever they belong to; the comparison with the numbers'
    // positions below picks out those that follow a number.
    const std::function<void(const Node&)> collect = [&](const Node& group) {
        for (const Node& child : group->children()) {
            if (child->kind() == DisplayObject::Kind::rectangle && child->isHitTestable) {
                boxes.push_back(child->contentPosition());
            }
            collect(child);
        }
    };
    collect(game.engine().stage.root());
    std::vector<Shown> numbers;
    for (const Shown& shown : game.scene()) {
        const Point at = shown.node->contentPosition();
        if (numberAfter("aquarium", shown.image) &&
            std::ranges::any_of(boxes, [&](Point box) { return distance(box, at) < 1e-6; })) {
            numbers.push_back(shown);
        }
    }
    return numbers;
}

TEST(PeekABoo, ANumberCanBeTouchedOnlyWhereTheScreenShowsItWhole) {
    for (const char* device : layoutDevices) {
        SCOPED_TRACE(device);
        GameHarness game(
            {.device = device, .savedData = Record{.stage = ProgressStage::stage100, .hasAllToys = true}});
        begin(game);
        const Box screen = game.engine().stage.viewport().visible;
        int touchable = 0;
        for (int look = 0; look < 3000; ++look) {
            game.wait(100ms);
            for (const Shown& number : touchableNumbers(game)) {
                // Counts numbers, not looks: two that are out together add two. The 3000 looks
                // cover 300 seconds on each device.
                ++touchable;
                ASSERT_TRUE(number.bounds.left >= screen.left && number.bounds.right <= screen.right &&
                            number.bounds.top >= screen.top && number.bounds.bottom <= screen.bottom)
                    << number.image << " at " << number.centre().x << ", " << number.centre().y;
            }
        }
        EXPECT_GT(touchable, 3000) << "most of the time, some number is out";
    }
}

TEST(PeekABoo, AWrongNumberGoesInSilenceAndTurnsUpElsewhere) {
    GameHarness game({.savedData = inCompany});
    begin(game);
    for (const std::size_t spot : {lowerCave, fishRide, bubbleRide}) {
        SCOPED_TRACE(spot);
        const Node number = waitAt(game, spot, Answer::wrong);
        waitUntilInReach(game, number, spot);
        game.forgetEvents();
        tapOn(game, number);
        // Touched straight after the wrong number, the guide stays silent as well; the same touch
        // further down, some two seconds later, does start a prompt.
        game.tap(guide);
        EXPECT_THAT(game.heard(), IsEmpty());
        EXPECT_THAT(game.channels(), Not(Contains(Key(AllOf(Ge(10), Le(15))))));

        // In the cave the number slides back into hiding and keeps its full height, so it is
        // checked by position. On the rides it has nowhere to hide and fades out within 400 ms.
        if (spot == lowerCave) {
            game.wait(500ms);
            EXPECT_TRUE(isNear(number->position(), {halfW + 100, halfH + 45}));
            EXPECT_EQ(number->yScale, numberPositions.at(lowerCave).scale);
        } else {
            game.wait(400ms);
            EXPECT_EQ(number->alpha, 0);
        }
        // One step later it is fully opaque again, already on its way to the next spot.
        game.step();
        EXPECT_EQ(number->alpha, 1);
        game.wait(600ms);
        EXPECT_TRUE(spotOf(number) && spotOf(number) != spot);

        game.wait(1500ms);
        game.tap(guide);
        EXPECT_EQ(timesHeard(game, "canYouFindThe"), 1);
    }
}

TEST(PeekABoo, AWrongNumberTouchedAsItsFishLeavesMovesOnOnlyOnce) {
    GameHarness game({.savedData = inCompany});
    begin(game);
    const Node number = waitAt(game, fishRide, Answer::wrong);
    const double screenLeft = game.engine().stage.viewport().visible.left;
    // The number is still wholly on the screen, and so can be touched, but the fish is about to
    // leave. The fade after the touch and the end of the ride now fall close together, and both
    // lead to a new spot.
    ASSERT_TRUE(game.waitUntil([&] { return number->contentBounds().left < screenLeft + 1; }));
    tapOn(game, number);
    game.wait(400ms);
    EXPECT_EQ(number->alpha, 0);

    game.wait(600ms);
    const std::optional<std::size_t> next = spotOf(number);
    ASSERT_TRUE(next);
    // A peek lasts until about 4500 ms after the number is placed. This looks some 4100 ms after
    // the fade, so the number must still be where it first turned up; a second move would have
    // taken it away.
    game.wait(3500ms);
    EXPECT_EQ(spotOf(number), next);
}

TEST(PeekABoo, TheFoundNumberShowsItselfAndEarnsTheStarOnCue) {
    for (const std::size_t spot : {lowerCave, fishRide, bubbleRide}) {
        SCOPED_TRACE(spot);
        GameHarness game({.savedData = inCompany});
        begin(game);
        const Node number = waitAt(game, spot, Answer::right);
        waitUntilInReach(game, number, spot);
        // Read before the touch, since the number is turned upright afterwards and its node
        // position may shift with that.
        const Point foundAt = number->contentBounds().centre();
        const Millis touched = game.now();
        game.forgetEvents();
        tapOn(game, number);
        EXPECT_EQ(game.findAll("sharkBubble.png").size(), 8U);

        game.wait(950ms);
        // The guide is touched during the celebration on purpose: the count of five sounds below
        // leaves no room for a prompt.
        game.tap(guide);
        EXPECT_EQ(numbersIn(game).size(), 1U);
        EXPECT_TRUE(isNear(number->contentBounds().centre(), foundAt, 2.5)) << "but for standing upright";
        EXPECT_GT(depthOf(game, number), depthOf(game, game.find("peekCrab.png").node));

        // Brings the time to 3430 ms after the touch. The star is saved by 3450 ms, raising the
        // fill from 20 to 40, which is 20 for each star.
        game.wait(2480ms);
        EXPECT_TRUE(isNear(number->position(), {halfW + 120, halfH}));
        EXPECT_TRUE(number->yScale == 1 && number->rotation == 0);
        EXPECT_EQ(number->tint, Colour::from255(255, 114, 24));
        EXPECT_EQ(game.heard().size(), 5U);
        EXPECT_TRUE(heardOnCue(game, touched,
                               {{0ms, "bubblesSmall"},
                                {0ms, "peekABoo1|iSeeYou|aha|thereItIs"},
                                {1000ms, "corner"},
                                {1500ms, "youFoundThe"},
                                {2450ms, "four"}}));
        EXPECT_EQ(savedRecord(game).meterFillOf(Game::peekABoo), 20);
        game.wait(20ms);
        EXPECT_EQ(savedRecord(game).meterFillOf(Game::peekABoo), 40);
    }
}

TEST(PeekABoo, TheAquariumLivesOnBetweenTurnsAndBehindTheGift) {
    GameHarness game({.savedData = Record{.stars = 2}});
    begin(game);
    game.wait(1s);
    const Node crab = game.find("peekCrab.png").node;
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("peekFish2.png"); }));
    const Node swimmer = game.find("peekFish2.png").node;

    Player player(game, Game::peekABoo);
    while (!lastHeard(game, {"drumroll"})) {
        ASSERT_LT(game.now(), 200s);
        // Read before the move and compared one step later, so the difference is the distance swum
        // in a single step: between 0.7 and 1.0 to the left. Beyond -99 the fish may be set back
        // to start again, so the jump is let through. A pause between turns would show up as a
        // distance of 0.
        const double before = swimmer->x;
        player.move();
        game.step();
        ASSERT_EQ(game.find("peekCrab.png").alpha, 1);
        ASSERT_TRUE(before < -99 || std::abs(before - swimmer->x - 0.85) < 0.151);
    }
    EXPECT_THAT(numbersIn(game), IsEmpty());
    // The plain background stays behind the aquarium, whereas the shark, the meter and the back
    // button have to be in front of it.
    EXPECT_LT(depthOf(game, game.find("sharkBG.png").node), depthOf(game, game.find("peekGround.png").node));
    for (const char* name : {"sharkBody.png", "meterStar.png", "gameBackButton.png"}) {
        EXPECT_GT(depthOf(game, game.find(name).node), depthOf(game, crab)) << name;
    }
    player.playUntilGift();
    EXPECT_GT(depthOf(game, game.find("meterGiftLarge1.png").node), depthOf(game, crab));

    player.winLesson();
    // The handle turns false once its object is gone, so the aquarium has been taken down with the
    // lesson.
    EXPECT_FALSE(crab);
}

TEST(PeekABoo, BubblesPopAtTheHeightForTheScreenAndComeAgain) {
    for (const auto& [device, popHeight] : std::map<std::string, double>{{"phone960", -8}, {"phone", 62}}) {
        GameHarness game({.device = device, .savedData = alone});
        begin(game);
        game.wait(60s);
        // Smaller y is higher up, hence the minimum. The looks are 300 ms apart and may miss the
        // very top of a rise, so the result is allowed to lie anywhere within 24 above popHeight:
        // on "phone" between 38 and 62. The minute waited beforehand means that the bubbles seen
        // here come after many have popped.
        double highest = halfH;
        for (int look = 0; look < 100; ++look) {
            game.wait(300ms);
            for (const Shown& bubble : game.findAll("peekBubble.png")) {
                highest = std::min(highest, bubble.node->y);
            }
        }
        EXPECT_TRUE(highest < popHeight && highest > popHeight - 24) << device << ": " << highest;
    }
}

} // namespace
} // namespace pemberlin::peekABoo
