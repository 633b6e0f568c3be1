// Start-up, as far as the end of the logo.
#include "support/testing.h"

namespace pemberlin {
namespace {

TEST(Logo, FadesInStandsAndFadesOutWithTheInputShut) {
    GameHarness game;
    EXPECT_FALSE(game.shows("logoSun*"));

    game.wait(400ms);
    EXPECT_NEAR(game.find("logoSun1.png").alpha, 0.5, 1e-9);
    EXPECT_TRUE(isNear(game.find("logoSun1.png").centre(), {256.2, 137}));
    EXPECT_TRUE(isNear(game.find("logoText.png").centre(), {260.3, 272}));

    game.wait(1100ms);
    EXPECT_EQ(game.find("logoSun1.png").alpha, 1);
    EXPECT_FALSE(game.buttonsActive());

    game.wait(1100ms);
    EXPECT_FALSE(game.shows("logoSun*"));
}

} // namespace
} // namespace pemberlin
