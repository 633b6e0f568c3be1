/*
 * Plays the dot pictures through a running game and checks what is seen, heard and touchable. Most
 * tests load a saved record, let the opening prompt finish, touch dots by the number written
 * beside them, and compare the images and the timed sounds with what is expected. The helpers read
 * the scene afresh for each touch, because further dots and numbers appear while a picture is
 * being joined. Cue times count from a moment noted beside the touch, so the place where that
 * moment is taken matters.
 */
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

#include <algorithm>
#include <set>

namespace pemberlin {
namespace {

constexpr Point guide{halfW - 135, halfH + 60};
// Either wording may open a lesson, so both are accepted wherever the first prompt is expected.
constexpr const char* firstPrompts = "canYouTouchTheNumbersInOrder|letsTouchTheNumbersInOrder";

/// The boat always starts from the same corner, with five of its seven dots. The fifth brings the other two.
const Record atTheBoat{.stage = ProgressStage::stage33};

/// Starts a lesson and waits until its prompt has been heard.
void begin(GameHarness& game) {
    startLesson(game, Game::connectTheDots);
    // The prompt starts about 800 ms in. Without this wait channel 18 would still be silent, and
    // the next line would take that for a prompt already over.
    game.wait(1500ms);
    ASSERT_TRUE(game.waitUntil([&] { return !game.channels().contains(18); }));
    game.forgetEvents();
}

/// Touches the dot with that number, and lets input open again.
void touchDot(Harness& game, int number) {
    const std::vector<WrittenNumber> labels = writtenNumbers(game);
    const auto label = std::ranges::find(labels, number, &WrittenNumber::value);
    // A failure here leaves this helper alone; the calling test runs on.
    ASSERT_NE(label, labels.end()) << "no dot shows " << number;
    game.tap(label->bounds.centre());
    game.step();
}

std::size_t colouredDots(const Harness& game) {
    return game.findAll("circle*").size();
}

/// Plays so many turns, and names the pictures that they finish.
std::vector<std::string> play(GameHarness& game, int turns) {
    std::vector<std::string> pictures;
    Player player(game, Game::connectTheDots);
    for (int turn = 0; turn < turns; ++turn) {
        player.playUntil([&] {
            // Line images share the prefix, so a front image without "Line" in its name means that
            // the finished picture has replaced them.
            return game.shows("dotPuzzle*") &&
                   game.findAll("dotPuzzle*").front().image.find("Line") == std::string::npos;
        });
        const std::string image = game.findAll("dotPuzzle*").front().image;
        // Drops sixteen characters in front and the four of ".png" behind: a path of 24 characters
        // leaves four, as for "Boat".
        pictures.push_back(image.substr(16, image.size() - 20));
        player.winTurn();
        // A finished picture still in sight would satisfy the next pass at once and be listed
        // twice.
        game.wait(1300ms);
    }
    return pictures;
}

/// The dots' touch boxes as they stand on the stage, shown or not.
std::vector<Box> dotBoxes(const Harness& game) {
    std::vector<Box> boxes;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        // The width of 45 is what tells a dot's box from other touchable rectangles. If the dots'
        // touch size changes, this must change with it, or no boxes are found.
        if (node->kind() == DisplayObject::Kind::rectangle && node->isHitTestable && node->width == 45) {
            boxes.push_back(node->contentBounds());
        }
        for (const Node& child : node->children()) {
            visit(child);
        }
    };
    visit(game.engine().stage.root());
    return boxes;
}

/// Touches the dots of a turn in order, each where its box overlaps that of a dot hidden or connected, if
/// there is one; and says how many were touched there.
int touchEachWhereItMeetsAnother(GameHarness& game) {
    int between = 0;
    // There is no upper bound: the turn ends when no label shows the next number.
    for (int number = 1;; ++number) {
        const std::vector<WrittenNumber> labels = writtenNumbers(game);
        const auto label = std::ranges::find(labels, number, &WrittenNumber::value);
        if (label == labels.end()) {
            return between;
        }
        const std::vector<Box> boxes = dotBoxes(game);
        const auto own =
            std::ranges::find_if(boxes, [&](const Box& box) { return box.contains(label->bounds.centre()); });
        if (own == boxes.end()) {
            ADD_FAILURE() << "dot " << number << " has no box";
            return between;
        }
        Point at = label->bounds.centre();
        for (const Box& other : boxes) {
            // A box under a higher number still in sight is ruled out, since a touch there could
            // fairly count for that dot. What remains are boxes of dots hidden or already
            // connected.
            const bool isWaiting = std::ranges::any_of(labels, [&](const WrittenNumber& shown) {
                return shown.value > number && other.contains(shown.bounds.centre());
            });
            // The common part of the two boxes. Sides of 0 to 45 and 30 to 75 share 30 to 45,
            // touched at 37.5; boxes that lie apart give a negative size and fail the test below.
            const Box both{std::max(other.left, own->left), std::max(other.top, own->top),
                           std::min(other.right, own->right), std::min(other.bottom, own->bottom)};
            if (&other != &*own && both.width() > 2 && both.height() > 2 && !isWaiting) {
                at = both.centre();
                ++between;
                break;
            }
        }
        const std::size_t connected = colouredDots(game);
        game.tap(at);
        game.wait(100ms);
        EXPECT_EQ(colouredDots(game), connected + 1) << "dot " << number << " at " << at.x << ", " << at.y;
        // With the 100 ms above this makes 1.6 s, enough for dots revealed by this touch, which
        // pop in up to 1.4 s after it, to have their numbers read on the next pass.
        game.wait(1500ms);
    }
}

TEST(ConnectTheDots, ADotIsTouchedWhereItsBoxMeetsThatOfOneHiddenOrConnected) {
    int between = 0;
    for (const ProgressStage stage :
         {ProgressStage::stage33, ProgressStage::stage66, ProgressStage::stage100}) {
        GameHarness game({.savedData = Record{.stage = stage, .hasAllToys = true}});
        begin(game);
        for (int turn = 0; turn < 4; ++turn) {
            between += touchEachWhereItMeetsAnother(game);
            // Gives the next picture time to come in; with no number 1 in sight the next call
            // would return at once, having touched nothing.
            game.wait(4s);
        }
    }
    // Proves that overlaps were really tried, and not just the middles of dots.
    EXPECT_GT(between, 0);
}

TEST(ConnectTheDots, ShowsThePicturesInTheirOrderFromWhereTheStageAndTheStarsSay) {
    GameHarness resumed({.savedData = Record{.stage = ProgressStage::stage66, .stars = 2}});
    begin(resumed);
    EXPECT_THAT(play(resumed, 2), ElementsAre("Candy", "Hat"));

    GameHarness endless({.savedData = Record{.stage = ProgressStage::stage33, .hasAllToys = true}});
    begin(endless);
    EXPECT_THAT(play(endless, 7), ElementsAre("Boat", "IceCream", "Duck", "Car", "Horse", "Kite", "House"));
}

TEST(ConnectTheDots, TheLastStageShufflesAllNineOrGoesOnFromTheLessonBefore) {
    GameHarness fresh({.savedData = Record{.stage = ProgressStage::stage100, .hasAllToys = true}});
    begin(fresh);
    const std::vector<std::string> shuffled = play(fresh, 9);
    EXPECT_EQ(std::set(shuffled.begin(), shuffled.end()).size(), 9U);
    // Joining the names rules out Kite followed by House as the opening pair; an order with just
    // one of them in its place still passes.
    EXPECT_NE(shuffled.at(0) + shuffled.at(1), "KiteHouse");

    GameHarness game({.savedData = Record{.stage = ProgressStage::stage66, .stars = 5}});
    begin(game);
    // The same game goes on into the second lesson, so what it remembers of the first decides
    // where the pictures resume.
    Player(game, Game::connectTheDots).winLesson();
    begin(game);
    EXPECT_THAT(play(game, 3), ElementsAre("Duck", "Car", "Horse"));
}

TEST(ConnectTheDots, DrawsRevealsAndFinishesTheBoatOnCue) {
    GameHarness game({.savedData = atTheBoat});
    begin(game);
    EXPECT_EQ(writtenNumbers(game).size(), 5U);
    for (const int number : {1, 2, 3, 4}) {
        touchDot(game, number);
    }
    game.wait(2s);
    EXPECT_EQ(writtenNumbers(game).size(), 5U);
    // Four dots make three lines. The line images have numbering of their own: 7-1 is already
    // drawn though no dot shows a seven yet.
    EXPECT_EQ(game.findAll("dotPuzzleBoatLine*").size(), 3U);
    EXPECT_TRUE(game.shows("dotPuzzleBoatLine7-1.png"));

    Millis touched = game.now();
    touchDot(game, 5);
    game.wait(2s);
    EXPECT_TRUE(heardOnCue(
        game, touched,
        {{0ms, "five"}, {530ms, "lineAppears"}, {1300ms, "pop1|pop2|pop3"}, {1400ms, "pop1|pop2|pop3"}}));

    touchDot(game, 6);
    // Taken after the sixth dot, so that the closing cues count from the seventh.
    touched = game.now();
    touchDot(game, 7);
    game.wait(900ms);
    // Seven lines for seven dots: the last touch also closes the outline.
    EXPECT_EQ(game.findAll("dotPuzzleBoatLine*").size(), 7U);
    EXPECT_EQ(colouredDots(game), 7U);
    EXPECT_FALSE(game.buttonsActive());
    game.wait(900ms);
    EXPECT_EQ(game.findAll("dotPuzzle*").size(), 1U);
    EXPECT_THAT(writtenNumbers(game), IsEmpty());

    // Brings the time since the last touch to about 8.8 s, past the next turn's prompt at 7.7 s.
    game.wait(7s);
    EXPECT_TRUE(heardOnCue(game, touched,
                           {{1000ms, "tinkle"},
                            {2000ms, "gullsShort"},
                            {2000ms, "waves"},
                            {5400ms, "clapping"},
                            {7700ms, "touchTheNumbersInOrderX", 18}}));
}

TEST(ConnectTheDots, AWrongDotBringsAHintAndAColouredOneNothing) {
    GameHarness game({.savedData = atTheBoat});
    begin(game);
    touchDot(game, 1);
    // Dot 1 is already coloured; the list of sounds below shows that this second touch adds
    // nothing.
    touchDot(game, 1);
    const Millis touched = game.now();
    touchDot(game, 4);
    game.wait(980ms);
    EXPECT_THAT(game.heard(), ElementsAre("one", "touchThe", "incorrect", "two"));
    EXPECT_TRUE(heardOnCue(game, touched, {{700ms, "two"}}));
    // The hinted dot is swollen at this moment, 280 ms after its number was spoken, so two white
    // dots differ in width by 15 percent.
    EXPECT_NEAR(game.findAll("whiteDot.png").front().bounds.width() /
                    game.find("whiteDot.png").bounds.width(),
                1.15, 0.01);
    EXPECT_EQ(colouredDots(game), 1U);

    game.forgetEvents();
    touchDot(game, 5);
    // Comes before the hint's 700 ms are up. The one "two" in the list belongs to this touch; a
    // hint still pending would add a second.
    touchDot(game, 2);
    game.wait(2s);
    EXPECT_THAT(game.heard(), ElementsAre("touchThe", "incorrect", "two", "lineAppears"))
        << "the hint is called off";
}

TEST(ConnectTheDots, TouchesBeforeThePromptLeaveNoHintBehindAndThePromptFollowsThem) {
    GameHarness game({.savedData = atTheBoat});
    startLesson(game, Game::connectTheDots);
    game.wait(720ms); // the dots take touches, and the prompt is still to come
    game.forgetEvents();
    // While 1 is due, 3 and 4 are both wrong and each could bring a hint. Touching 1 must drop
    // them, so "one" is heard a single time.
    for (const int number : {3, 4, 1}) {
        touchDot(game, number);
    }
    const Millis touched = game.now();
    game.wait(4s);
    EXPECT_THAT(game.heard(), ElementsAre("touchThe", "incorrect", "touchThe", "incorrect", "one",
                                          testing::MatchesRegex(firstPrompts)));
    // The prompt, otherwise due 800 ms into the lesson, now waits until 460 ms after the last
    // touch.
    EXPECT_TRUE(heardOnCue(game, touched, {{460ms, firstPrompts, 18}}));
    EXPECT_EQ(writtenNumbers(game).size(), 5U) << "no hint shows a dot ahead of its time";
}

TEST(ConnectTheDots, AHintThatComesAfterTheLastDotIsDropped) {
    GameHarness game({.savedData = Record{.stars = 3}});
    begin(game);
    // The two wrong sevens set a hint going, and the whole picture is then joined before its 700
    // ms have passed.
    for (const int number : {7, 7, 1, 2, 3, 4, 5, 6, 7}) {
        touchDot(game, number);
    }
    game.forgetEvents();
    game.wait(950ms);
    // Lines may still be sounding, but a late hint would speak a number and fail here.
    EXPECT_THAT(game.heard(), testing::Each("lineAppears"));
}

TEST(ConnectTheDots, PromptsWhenTheDotsAreInAfterTwelveQuietSecondsAndWhenTheGuideIsTouched) {
    GameHarness game({.savedData = atTheBoat});
    startLesson(game, Game::connectTheDots);
    const Millis begun = game.now();
    game.wait(5s);
    touchDot(game, 1);
    game.wait(13s);
    game.tap(guide);
    // The touch at 5 s takes one step of 17 ms, and twelve quiet seconds after it give 17017. The
    // wait of 13 s ends at 18017, where the tap on the guide is answered at once.
    EXPECT_TRUE(heardOnCue(
        game, begun, {{800ms, firstPrompts, 18}, {17017ms, firstPrompts, 18}, {18017ms, firstPrompts, 18}}));
    // Counts the channel as a whole, so that a prompt beyond the three cues is noticed too.
    EXPECT_EQ(std::ranges::count_if(game.sounds(),
                                    [](const SoundStarted& started) { return started.channel == 18; }),
              3);
}

TEST(ConnectTheDots, EveryDotIsOnTheScreenAndStaysWhereItIs) {
    for (const char* device : layoutDevices) {
        GameHarness game({.device = device, .savedData = Record{.hasAllToys = true}});
        const ScreenMetrics metrics(game.platform().device, game.engine().stage.viewport());
        begin(game);
        Player player(game, Game::connectTheDots);
        for (int picture = 1; picture <= 9; ++picture) {
            SCOPED_TRACE(testing::Message() << device << ", picture " << picture);
            player.playUntil([&] { return game.buttonsActive() && game.shows("whiteDot.png"); });
            const Point first = writtenNumbers(game).front().bounds.centre();
            player.playUntil([&] {
                // Checked at each poll, so a dot that drifts while the picture is being joined is
                // caught on the way.
                EXPECT_TRUE(isNear(writtenNumbers(game).front().bounds.centre(), first));
                // Before any dots arrive there are no white ones either; asking for more than
                // three coloured ones makes sure that this is the end of the picture.
                return colouredDots(game) > 3 && !game.shows("whiteDot.png") && !game.buttonsActive();
            });
            game.wait(300ms);
            for (const Shown& dot : game.findAll("circle*")) {
                EXPECT_GE(dot.bounds.top, metrics.screenOriginY);
                EXPECT_LE(dot.bounds.bottom, metrics.screenBottom());
                // On the right the limit is the safe edge, while top and bottom are held to the
                // screen itself.
                EXPECT_LE(dot.bounds.right, metrics.safeScreenEdgeX);
            }
            player.winTurn();
        }
    }
}

} // namespace
} // namespace pemberlin
