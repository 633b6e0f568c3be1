// Tally Up's numerals stand far enough apart that two of them never read as one number.
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/gaps.h"
#include "support/testing.h"

#include <set>

namespace pemberlin {
namespace {

/// The numerals to choose from, once all have popped in and been read out.
std::vector<Shown> choicesShown(GameHarness& game) {
    std::vector<Shown> numerals;
    if (!game.waitUntil([&] { return numeralsShown(game).size() >= 2; })) {
        return numerals;
    }
    game.wait(3s);
    std::ranges::copy_if(game.scene(), std::back_inserter(numerals), [](const Shown& shown) {
        return (numberAfter("penguin", shown.image) || numberAfter("colorful", shown.image)) &&
               shown.alpha > 0.99;
    });
    return numerals;
}

bool showsTen(const std::vector<Shown>& numerals) {
    return std::ranges::any_of(numerals, [](const Shown& shown) { return shown.image.ends_with("10.png"); });
}

/// Tally Up's numerals stand about half as large as Find the Number's, and the room they need shrinks alike.
constexpr double leastRoom = leastRoomBetweenNumerals / 2;

/// Four numerals stand no smaller than they need to: a 10 among them is still a fair size for a finger.
constexpr double leastHeightOfTen = 30;

TEST(TallyUp, NumeralsStandWellApartOnEveryScreen) {
    for (const char* device : layoutDevices) {
        SCOPED_TRACE(device);
        // The third stage shows two numerals for nine and ten items and then three; the last shows three or
        // four for any number. Both are played until a 10 has stood among each count of numerals.
        for (const ProgressStage stage : {ProgressStage::stage66, ProgressStage::stage100}) {
            GameHarness game({.device = device, .savedData = Record{.stage = stage, .hasAllToys = true}});
            startLesson(game, Game::tallyUp);
            Player player(game, Game::tallyUp);
            std::set<std::size_t> countsWithTen;
            int turns = 0;
            while (turns < 16 || countsWithTen.size() < 2) {
                ASSERT_LT(turns, 60);
                const std::vector<Shown> numerals = choicesShown(game);
                ASSERT_GE(numerals.size(), 2U);
                if (showsTen(numerals)) {
                    countsWithTen.insert(numerals.size());
                    for (const Shown& shown : numerals) {
                        if (shown.image.ends_with("10.png")) {
                            EXPECT_GE(shown.bounds.bottom - shown.bounds.top, leastHeightOfTen) << device;
                        }
                    }
                }
                EXPECT_THAT(tooClose(numerals, leastRoom), IsEmpty());
                player.winTurn();
                ++turns;
            }
        }
    }
}

} // namespace
} // namespace pemberlin
