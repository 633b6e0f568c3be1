// The main road from a fresh start, by touches: a tile, a whole lesson of Let's Count, the gift, the rise of
// the bar, the new toy in the box, and continue to the next lesson. Each leg has tests of its own; this one
// checks that they join on cue, and that the record holds what must be kept at each point where the game may
// be quit.
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "rewards/starMeter.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

constexpr Game level = Game::letsCount;
constexpr std::string_view gift = "meterGiftLarge1.png";

TEST(Road, LeadsFromATileThroughTheGiftAndTheToyBoxToTheNextLesson) {
    GameHarness game;
    goToCard(game, Character::cat);
    Timeline chosen(game);
    game.tap(tileImage(level));
    EXPECT_TRUE(chosen.reaches(2301ms, [&] { return !game.shows(tileImage(level)); }));

    // Stage 0: a turn for each of the four stars, with one more item each time. Each turn takes touches when
    // its back button has faded in, the next one 1200 ms after the praise; every star is saved as it comes.
    Player player(game, level);
    Millis untilInput = 700ms;
    for (int stars = 1; stars <= meterGoalPiecesAt(ProgressStage::stage0); ++stars) {
        SCOPED_TRACE(testing::Message() << "turn " << stars);
        Timeline turn(game);
        EXPECT_TRUE(turn.reaches(untilInput, [&] { return game.buttonsActive(); }));
        EXPECT_EQ(itemsShown(game).size(), static_cast<std::size_t>(stars));
        player.winTurn();
        EXPECT_EQ(savedRecord(game).meterFillOf(level), 25 * stars);
        untilInput = 1200ms + 700ms;
    }

    // The gift takes a tap 6030 ms after the meter filled, and the toy, the next stage and the empty meter
    // are saved together at that tap. Untouched, the prize plays after 3015 ms and is gone 1800 ms later. The
    // strip comes back under the cover, and as the cover lifts the bar rises from the stage before.
    Timeline full(game);
    EXPECT_TRUE(full.reaches(6030ms, [&] { return game.buttonsActive() && game.shows(gift); }));
    Timeline opened(game);
    game.tap(gift);
    SavedData afterPrize = savedRecord(game);
    EXPECT_TRUE(afterPrize.hasEarned("mouse"));
    EXPECT_EQ(afterPrize.progressOf(level).progress, 33);
    EXPECT_EQ(afterPrize.meterFillOf(level), 0);
    EXPECT_TRUE(opened.hears(3015ms, "squeakToy"));
    EXPECT_TRUE(opened.hears(3015ms + 1800ms + 751ms + 700ms, "meterIncrease"));
    EXPECT_EQ(savedRecord(game).progressOf(level).progress, 33);

    // The toy pops into the box at 4600 ms, and continue takes a tap at 5900 ms.
    Timeline rise(game);
    EXPECT_TRUE(rise.reaches(4600ms, [&] { return game.shows("mouseToy.png"); }));
    EXPECT_TRUE(rise.reaches(5900ms, [&] { return game.buttonsActive(); }));

    // Continue leads to the first lesson of the order that the stages call for: Find the Number, whose tile
    // springs 1200 ms later and is named 300 ms after that.
    Timeline onwards(game);
    game.tap("continueButtonV2.png");
    EXPECT_TRUE(onwards.hears(1500ms, "findTheNumber"));
    EXPECT_TRUE(
        onwards.reaches(1200ms + 2301ms, [&] { return !game.shows(tileImage(Game::findTheNumber)); }));
    EXPECT_EQ(savedRecord(game).gameProgressCurrent, 1);
}

} // namespace
} // namespace pemberlin
