/*
 * Plays puzzleFun through the harness by carrying and tapping numerals, then compares where they
 * rest, which slots show and what is heard. Positions are looked up from the screen just before
 * each gesture, because the numerals are blown to places that the tests do not know beforehand. A
 * numeral let go loose is checked to within 12 units, one that fills its slot exactly. Waits
 * between the steps let the movement finish before the next look.
 */
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

using testing::AnyOf;

constexpr std::string_view fullPrompt = "canYouPutTheNumbersBackWhereTheyBelong";

/// Starts a lesson and waits until the numerals can be taken.
void begin(GameHarness& game) {
    startLesson(game, Game::puzzleFun);
    // The prompt starts at 3900ms, so 4s takes in its cue, which is then forgotten along with the
    // earlier ones.
    game.wait(4s);
    game.forgetEvents();
}

// Gives nothing when the numeral is not on screen, which is how a faded distractor is recognised.
// Callers that dereference the result rely on the numeral being there.
std::optional<Point> numeralAt(const Harness& game, int value) {
    for (const NumeralShown& numeral : numeralsShown(game)) {
        if (numeral.value == value) {
            return numeral.centre;
        }
    }
    return std::nullopt;
}

// Works from the slot's own image, so it has to be asked while the slot is empty and in sight.
Point slotOf(const Harness& game, int value) {
    return game.find("slot" + std::to_string(value) + ".png").centre();
}

TEST(PuzzleFun, ShowsTheNumeralOnItsSlotBlastsItAwayAndAsks) {
    GameHarness game;
    startLesson(game, Game::puzzleFun);
    const Millis begun = game.now();
    game.wait(1000ms);
    // Kept from before the blast at 1800ms; its slot is still hidden now, so the two can be
    // compared only later.
    const std::optional<Point> grown = numeralAt(game, 1);
    EXPECT_FALSE(game.shows("slot1.png")) << "it hides under its numeral";

    // Brings the time to 4050ms, just past the last cue at 3900ms.
    game.wait(3050ms);
    EXPECT_TRUE(heardOnCue(
        game, begun,
        {{900ms, "one"}, {1800ms, "bubblesPass"}, {2900ms, "uhOh"}, {3900ms, std::string(fullPrompt), 16}}));
    EXPECT_EQ(grown, slotOf(game, 1)) << "the numeral grew on its slot";
    EXPECT_GT(distance(*numeralAt(game, 1), slotOf(game, 1)), 50) << "and was blown off it";
}

TEST(PuzzleFun, ANumeralLetGoOutsideItsSlotStaysWhereItIsAndATapSaysItsNumber) {
    GameHarness game({.device = "phone"});
    begin(game);
    constexpr Point letGo{halfW - 20, halfH + 120};
    carry(game, *numeralAt(game, 1), letGo);
    game.wait(1s);
    EXPECT_LT(distance(*numeralAt(game, 1), letGo), 12);

    game.tap(*numeralAt(game, 1));
    game.wait(500ms);
    // Looked up before the numeral goes in, since the filled slot is no longer shown afterwards.
    const Point slot = slotOf(game, 1);
    carry(game, *numeralAt(game, 1), slot);
    // Covers both carries and the tap between them, as nothing was forgotten since the lesson
    // began.
    EXPECT_THAT(game.heard(), ElementsAre("shake", "shake", "shake", "one", "shake", "bubblesSmall", "one"));
    game.wait(1s);
    EXPECT_FALSE(game.shows("slot1.png")) << "the numeral fills it";
    EXPECT_EQ(numeralAt(game, 1), slot);
}

TEST(PuzzleFun, OfTwoNumeralsLetGoOneOverTheOtherTheOneInFrontIsTaken) {
    GameHarness game({.device = "phone", .savedData = Record{.stage = ProgressStage::stage33}});
    begin(game);
    const std::vector<NumeralShown> numerals = numeralsShown(game);
    ASSERT_GE(numerals.size(), 2U);
    // The one drawn in front is the one that comes first among the pieces.
    const int behind = numerals[1].value;
    const int inFront = numerals[0].value;
    constexpr Point letGo{halfW - 20, halfH + 120};
    // The order of the two carries matters: the second one ends on top of the first, where a touch
    // could take either.
    carry(game, *numeralAt(game, behind), letGo);
    game.wait(1s);
    carry(game, *numeralAt(game, inFront), *numeralAt(game, behind)); // last carried, so drawn in front
    game.wait(1s);
    const Point under = *numeralAt(game, behind);
    ASSERT_LT(distance(*numeralAt(game, inFront), under), 12) << "they lie over each other";

    // 100 units to the left of the first resting place, so with a leeway of 12 it is plain which
    // of the two has moved.
    constexpr Point away{halfW - 120, halfH + 120};
    carry(game, *numeralAt(game, inFront), away);
    game.wait(1s);
    EXPECT_LT(distance(*numeralAt(game, inFront), away), 12) << "the front one went";
    EXPECT_LT(distance(*numeralAt(game, behind), under), 12) << "the one behind stayed";
}

TEST(PuzzleFun, ADistractorFitsNoSlotAndFadesWhenTheBoardIsFull) {
    GameHarness game({.savedData = Record{.stars = 2}});
    begin(game);
    game.wait(1s);
    std::vector<int> values;
    for (const NumeralShown& numeral : numeralsShown(game)) {
        values.push_back(numeral.value);
    }
    // Sorted so that the comparison does not depend on the order in which the pieces are listed.
    std::ranges::sort(values);
    ASSERT_THAT(values, AnyOf(ElementsAre(3, 4, 5), ElementsAre(4, 5, 6)));
    // Slots 4 and 5 are the same either way; the third numeral is 3 or 6, and the lowest value
    // tells which.
    const int distractor = values.front() == 3 ? 3 : 6;

    // Dropped right on a slot that is not its own: the slot must stay open although the numeral
    // rests over it.
    carry(game, *numeralAt(game, distractor), slotOf(game, 4));
    game.wait(1s);
    EXPECT_TRUE(game.shows("slot4.png"));
    EXPECT_LT(distance(*numeralAt(game, distractor), slotOf(game, 4)), 12) << "it stays there, loose";

    // Finishes the turn with the distractor still lying over slot 4, so it must not keep the 4
    // from getting in.
    Player(game, Game::puzzleFun).winTurn();
    EXPECT_EQ(numeralAt(game, distractor), std::nullopt);
    EXPECT_EQ(starsShown(game), 3);
}

TEST(PuzzleFun, ANumeralLetGoByTheChromeOrTheEdgeRestsWhollyInSightAndIsPickedUpAgain) {
    for (const std::string_view device : {"tablet", "phone960", "phone"}) {
        SCOPED_TRACE(device);
        GameHarness game(
            {.device = std::string(device), .savedData = Record{.stage = ProgressStage::stage33}});
        begin(game);
        const ScreenMetrics metrics(game.platform().device, game.engine().stage.viewport());
        const Box safe{metrics.safeScreenOriginX, metrics.safeScreenOriginY, metrics.safeScreenEdgeX,
                       metrics.screenEdgeY};
        const Box button = game.find("gameBackButton.png").bounds;
        const std::vector<Shown> meter = game.findAll("meter*");
        // With no meter parts the overlap loop below would check nothing, and there would be no
        // front part to aim at.
        ASSERT_FALSE(meter.empty());

        // By the back button as it was seen resting over it, on the meter, and in the screen's bottom right
        // corner, from where half of it would hang off.
        const Box screen = game.engine().stage.viewport().visible;
        // Each point would leave the numeral partly covered or cut off if it stayed there, so it
        // has to come to rest elsewhere.
        for (const Point letGo :
             {Point{60, 45}, meter.front().centre(), Point{screen.right, screen.bottom}}) {
            carry(game, *numeralAt(game, 6), letGo);
            game.wait(1s);
            const Box numeral = game.find("shark6.png").bounds;
            // Two opposite corners inside the safe box mean that the whole upright numeral is
            // inside.
            EXPECT_TRUE(safe.contains({numeral.left, numeral.top}) &&
                        safe.contains({numeral.right, numeral.bottom}));
            EXPECT_FALSE(numeral.overlaps(button));
            for (const Shown& part : meter) {
                EXPECT_FALSE(numeral.overlaps(part.bounds)) << part.image;
            }
        }

        // Back to the button once more, since the last drop of the loop left the numeral at the
        // bottom right.
        carry(game, *numeralAt(game, 6), {60, 45});
        game.wait(1s);
        const Box numeral = game.find("shark6.png").bounds;
        // Its edge nearest the button.
        const Point reach{numeral.left + 4, numeral.top + numeral.height() / 2};
        game.forgetEvents();
        carry(game, reach, {halfW, halfH});
        game.wait(1s);
        // Still in the game and no "down" heard: the touch went to the numeral and not to the back
        // button beside it.
        EXPECT_EQ(game.state(), ScreenState::game);
        EXPECT_LT(distance(*numeralAt(game, 6), {halfW, halfH}), 12) << "it was carried";
        EXPECT_THAT(game.heard(), Not(Contains("down")));
    }
}

} // namespace
} // namespace pemberlin
