// A move made before a game's question has been heard leaves the question to be asked once the move's own
// sounds are over.
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

struct EarlyMove {
    Game game;
    int keyChannel; ///< where the word that the question turns on is said
    void (*move)(GameHarness& game);
};

void PrintTo(const EarlyMove& early, std::ostream* out) {
    *out << std::ranges::find(knownGames(), early.game, &KnownGame::game)->name;
}

/// The first move that the game takes, as soon as it takes one.
void firstMove(GameHarness& game, Game level) {
    Player player(game, level);
    ASSERT_TRUE(game.waitUntil([&] { return game.buttonsActive() && player.move(); }, 10s));
}

const std::array earlyMoves{
    EarlyMove{Game::letsCount, 17,
              [](GameHarness& game) {
                  game.waitForInput();
                  game.tap(itemsShown(game).front().centre());
              }},
    EarlyMove{Game::pickEmUp, 17,
              [](GameHarness& game) {
                  game.waitForInput();
                  const Point item = itemsShown(game).front().centre();
                  carry(game, item, item - Point{0, 40});
              }},
    EarlyMove{Game::puzzleFun, 16, [](GameHarness& game) { firstMove(game, Game::puzzleFun); }},
    EarlyMove{Game::whatsMissing, 16, [](GameHarness& game) { firstMove(game, Game::whatsMissing); }},
};

class EarlyMoves : public testing::TestWithParam<EarlyMove> {};

INSTANTIATE_TEST_SUITE_P(, EarlyMoves, testing::ValuesIn(earlyMoves), testing::PrintToStringParamName());

TEST_P(EarlyMoves, LeaveTheQuestionToBeAskedAgain) {
    GameHarness game({.savedData = Record{.stars = 2}}); // where one move does not yet win the turn
    startLesson(game, GetParam().game);
    GetParam().move(game);
    game.forgetEvents();
    game.wait(5s);
    const std::vector<SoundStarted> sounds = game.sounds();
    EXPECT_TRUE(std::ranges::any_of(sounds, [&](const SoundStarted& started) {
        return started.channel == GetParam().keyChannel;
    })) << testing::PrintToString(game.heard());
}

} // namespace
} // namespace pemberlin
