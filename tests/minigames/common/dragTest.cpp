// What holds for the three games in which things are carried.
#include "core/screenMetrics.h"
#include "player/basketScene.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

struct DragGame {
    Game level;
    std::string_view name;

    /// The middles of what a finger could pick up now.
    std::vector<Point> (*carriable)(const Harness& game);

    /// What is let go of anywhere but its place stays there, and does not fly back.
    bool staysWhereLetGo = false;
};

void PrintTo(const DragGame& dragGame, std::ostream* out) {
    *out << dragGame.name;
}

std::vector<Point> looseItems(const Harness& game) {
    std::vector<Point> items;
    for (const Shown& item : BasketScene(game).loose) {
        items.push_back(item.centre());
    }
    return items;
}

std::vector<Point> looseNumerals(const Harness& game) {
    std::vector<Point> numerals;
    for (const NumeralShown& numeral : numeralsShown(game)) {
        const std::vector<Shown> slots = game.findAll("slot" + std::to_string(numeral.value) + ".png");
        if (!slots.empty() && distance(slots.front().centre(), numeral.centre) > 10) {
            numerals.push_back(numeral.centre);
        }
    }
    return numerals;
}

/// The pictures rather than their numbers, which stand off their middles.
std::vector<Point> choices(const Harness& game) {
    std::vector<Point> middles;
    for (const Shown& shown : game.findAll("sequence*")) {
        if (!shown.image.ends_with("Slot.png") && shown.centre().y < halfH + 5) {
            middles.push_back(shown.centre());
        }
    }
    return middles;
}

/// Clear of every game's pieces and of the guide, the button and the meter.
constexpr Point inTheSky{halfW, halfH - 120};

bool isCarriedTo(const Harness& game, const DragGame& dragGame, Point to) {
    return std::ranges::any_of(dragGame.carriable(game),
                               [to](Point middle) { return distance(middle, to) < 15; });
}

/// Picks something up and carries it into the sky, as soon as anything can be.
void takeSomethingIntoTheSky(GameHarness& game, const DragGame& dragGame) {
    const Millis deadline = game.now() + 20s;
    while (game.now() < deadline) {
        const std::vector<Point> found = dragGame.carriable(game);
        if (game.buttonsActive() && !found.empty()) {
            hold(game, found.front(), inTheSky);
            if (isCarriedTo(game, dragGame, inTheSky)) {
                return;
            }
            game.touch(TouchPhase::ended, inTheSky);
        }
        game.wait(200ms);
    }
    FAIL() << "Nothing could be carried in:" << game.screenAsText();
}

class DragGames : public testing::TestWithParam<DragGame> {};

INSTANTIATE_TEST_SUITE_P(, DragGames,
                         testing::Values(DragGame{Game::pickEmUp, "PickEmUp", looseItems},
                                         DragGame{Game::puzzleFun, "PuzzleFun", looseNumerals, true},
                                         DragGame{Game::whatsMissing, "WhatsMissing", choices}),
                         testing::PrintToStringParamName());

TEST_P(DragGames, ACancelledTouchLetsGoOfWhatItHeld) {
    GameHarness game({.device = "phone"});
    startLesson(game, GetParam().level);
    takeSomethingIntoTheSky(game, GetParam());
    game.touch(TouchPhase::cancelled, inTheSky);
    game.wait(1s);
    EXPECT_EQ(isCarriedTo(game, GetParam(), inTheSky), GetParam().staysWhereLetGo);

    // A finger that comes down on the guide carries nothing along.
    constexpr Point elsewhere{halfW + 120, halfH - 150};
    carry(game, {halfW - 180, halfH + 100}, elsewhere);
    EXPECT_FALSE(isCarriedTo(game, GetParam(), elsewhere));

    Player player(game, GetParam().level);
    player.winTurn();
    EXPECT_EQ(starsShown(game), 1);
}

// On a touch screen the one finger that holds something cannot also touch the back button; a remote's back
// key can be pressed meanwhile.
TEST_P(DragGames, CanBeLeftWithSomethingHeldAndLeavesNothingBehind) {
    GameHarness game({.device = "firetv"});
    reachTitle(game);
    game.wait(5s);
    const LiveCounts before = game.live();

    startLesson(game, GetParam().level);
    takeSomethingIntoTheSky(game, GetParam());
    game.press("back", 4);
    game.forgetEvents();
    game.wait(300ms);
    game.touch(TouchPhase::moved, {halfW + 100, halfH});
    game.wait(300ms);
    game.touch(TouchPhase::ended, {halfW + 100, halfH});

    ASSERT_TRUE(
        game.waitUntil([&] { return game.state() == ScreenState::select && game.buttonsActive(); }, 3s));
    EXPECT_THAT(game.heard(), ElementsAre("musicMenu", "musicMenuShaker"));

    reachTitle(game);
    game.wait(5s);
    EXPECT_EQ(game.live(), before);
}

} // namespace
} // namespace pemberlin
