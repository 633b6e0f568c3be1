// The number that the guide thinks of: its cloud stays on the screen, and the numeral stays inside the cloud.
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "rewards/starMeter.h"
#include "support/solid.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

/// Those over the cloud, not those stamped on the things counted.
std::vector<Shown> digitsOver(const Harness& game, const Shown& cloud) {
    std::vector<Shown> digits;
    std::ranges::copy_if(game.scene(), std::back_inserter(digits), [&](const Shown& shown) {
        return shown.image.ends_with("Digit.png") && shown.bounds.overlaps(cloud.bounds);
    });
    return digits;
}

TEST(BubbleNumeral, TheCloudStaysOnTheScreenAndHoldsTheWholeNumeral) {
    for (const std::string device : layoutDevices) {
        SCOPED_TRACE(device);
        // The last turn of the top rung counts ten.
        const Record lastTurn{.stage = ProgressStage::stage66,
                              .stars = meterGoalPiecesAt(ProgressStage::stage66) - 1};
        GameHarness game({.device = device, .savedData = lastTurn});
        const Box& screen = game.engine().stage.viewport().visible;
        startLesson(game, Game::letsCount);
        Player player(game, Game::letsCount);
        int numeralsSeen = 0;
        bool sawTen = false; // the widest
        double highest = screen.bottom;
        for (int moves = 0; moves < 60 && !sawTen; ++moves) {
            player.playUntil([&] { return player.move(); });
            // The cloud pops in, swells and settles.
            for (Millis since = 0ms; since < 300ms; since += 20ms) {
                if (game.shows("thoughtCloud.png")) {
                    const Box cloud = solidBounds(game.find("thoughtCloud.png"));
                    highest = std::min(highest, cloud.top);
                    EXPECT_TRUE(screen.contains({cloud.left, cloud.top}) &&
                                screen.contains({cloud.right, cloud.bottom}));
                }
                game.wait(20ms);
            }
            if (!game.shows("thoughtCloud.png")) {
                continue;
            }
            const Shown cloud = game.find("thoughtCloud.png");
            const std::vector<Shown> digits = digitsOver(game, cloud);
            if (!digits.empty()) {
                ++numeralsSeen;
                sawTen = sawTen || digits.size() == 2;
                for (const Shown& digit : digits) {
                    EXPECT_EQ(coveredShare(digit, {cloud}), 1) << digit.image;
                }
            }
        }
        EXPECT_GE(numeralsSeen, 10);
        EXPECT_TRUE(sawTen);
        EXPECT_LT(highest, screen.top + 40); // the cloud stands high, not pushed down out of the way
    }
}

} // namespace
} // namespace pemberlin
