/*
 * Plays turns of pickEmUp through the harness and follows what is heard, what lies in the
 * container and how many stars show. Each test starts a lesson, waits for the items, carries some
 * in and waits for the turn to end. Sounds are forgotten between these steps, so that each check
 * sees only what came after.
 */
#include "player/basketScene.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

using testing::SizeIs;

/// Carries the first item that floats free into the middle of the container.
void dropAnItemIn(Harness& game) {
    // The scene is read anew on each call, so a second drop starts from where the items are after
    // the first.
    const BasketScene scene(game);
    ASSERT_THAT(scene.loose, Not(IsEmpty()));
    carry(game, scene.loose.front().centre(), scene.basket->centre());
}

TEST(PickEmUp, AsksInTheLongFormAndCountsTheItemThatLands) {
    GameHarness game;
    startLesson(game, Game::pickEmUp);
    const Millis begun = game.now();
    game.wait(3500ms);
    EXPECT_TRUE(heardOnCue(game, begun,
                           {{0ms, "canYouDrag", 16},
                            {750ms, "one", 17},
                            {2250ms, "toTheBasket2|toTheHamper2|toTheToyBox2", 16}}));
    EXPECT_EQ(BasketScene(game).asked, 1);

    game.forgetEvents();
    dropAnItemIn(game);
    EXPECT_THAT(game.heard(), ElementsAre("one"));
    EXPECT_EQ(BasketScene(game).count, 1);
    game.wait(4600ms);
    EXPECT_EQ(starsShown(game), 1) << "it was the only item, and the turn ended as it landed";
}

TEST(PickEmUp, AnItemTooManyFliesBackOutAndTheTurnStillEndsWithTheAskedNumber) {
    GameHarness game({.savedData = Record{.stars = 2}});
    startLesson(game, Game::pickEmUp);
    game.wait(4s);
    // Two stars on record lead to a turn with one item to spare, without which there would be none
    // too many.
    ASSERT_EQ(BasketScene(game).asked, 1);
    ASSERT_THAT(BasketScene(game).loose, SizeIs(2));

    dropAnItemIn(game);
    dropAnItemIn(game); // within the moment that the child is given to reach for a spare one
    // The closing cue is timed from the second drop, and the sounds of the drops themselves are
    // left out.
    const Millis dropped = game.now();
    game.forgetEvents();
    game.wait(400ms);
    EXPECT_EQ(BasketScene(game).count, 1);
    EXPECT_THAT(BasketScene(game).loose, SizeIs(1));

    game.wait(5s);
    EXPECT_TRUE(heardOnCue(game, dropped, {{2000ms, "one"}}));
    EXPECT_EQ(starsShown(game), 3);
}

} // namespace
} // namespace pemberlin
