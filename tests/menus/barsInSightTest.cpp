// The bars on the tiles are never hidden by the guide who stands beside the card: not as it waves, hops or
// rocks, and not while a bar rises after a prize.
#include "menuTesting.h"
#include "player/player.h"
#include "rewards/starMeter.h"
#include "support/solid.h"

#include <algorithm>

namespace pemberlin {
namespace {

std::vector<Shown> guidePictures(const std::vector<Shown>& shown) {
    std::vector<Shown> guide;
    std::ranges::copy_if(shown, std::back_inserter(guide), [](const Shown& picture) {
        return picture.image.starts_with("Images/Characters/");
    });
    return guide;
}

/// The most that a guide covers of any bar on the screen. The frame spans the whole bar, its fill included.
double mostCovered(const Harness& game) {
    const std::vector<Shown> scene = game.scene();
    double most = 0;
    for (const Shown& bar : game.findAll("penguinMeter.png")) {
        most = std::max(most, coveredShare(bar, guidePictures(inFrontOf(scene, bar))));
    }
    return most;
}

/// Twice round: with the clock below, each guide hops at its first greeting and rocks at its second.
void greetEach(GameHarness& game) {
    for (int round = 0; round < 2; ++round) {
        for (const Character character : {Character::shark, Character::cat, Character::penguin}) {
            SCOPED_TRACE(nameOf(character));
            goToCard(game, character);
            double most = 0;
            for (Millis since = 0ms; since < 2500ms; since += 50ms) {
                most = std::max(most, mostCovered(game));
                game.wait(50ms);
            }
            EXPECT_EQ(most, 0);
        }
    }
}

TEST(BarsInSight, NoGuideCoversABarOnItsCardAsItGreetsTheChild) {
    // Cards of three tiles; and of two, one and three.
    const std::vector<std::vector<std::string>> switchedOff{{}, {"shark1", "cat2", "cat3"}};
    for (const std::string device : layoutDevices) {
        for (const std::vector<std::string>& off : switchedOff) {
            SCOPED_TRACE(device + " with " + std::to_string(off.size()) + " games off");
            GameHarness game({.device = device,
                              .savedData = Record{.stage = ProgressStage::stage100, .switchedOff = off},
                              .clock = 1'700'000'005});
            greetEach(game);
        }
    }
}

TEST(BarsInSight, NoGuideCoversTheBarAsItRisesAndTheCardComesBack) {
    for (const std::string device : layoutDevices) {
        for (const Game level : {Game::findTheNumber, Game::letsCount, Game::whatsMissing}) {
            SCOPED_TRACE(device + " game " + std::to_string(numberOf(level)));
            GameHarness game(
                {.device = device, .savedData = Record{.stars = meterGoalPiecesAt(ProgressStage::stage0)}});
            startLesson(game, level);
            Player(game, level).playUntil([&] { return game.shows("bgWhite.png") && game.shows("slide*"); });
            ASSERT_TRUE(game.waitUntil([&] { return !game.shows("bgWhite.png"); }));
            double most = 0;
            for (Millis since = 0ms; since < 3300ms; since += 50ms) {
                most = std::max(most, mostCovered(game));
                game.wait(50ms);
            }
            EXPECT_EQ(most, 0);
        }
    }
}

} // namespace
} // namespace pemberlin
