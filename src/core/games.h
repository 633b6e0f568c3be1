// The nine games, the three guides who own them, and the stages through which a game goes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pemberlin {

/// The values are the game numbers of file names and of the saved record.
enum class Game {
    letsCount = 1,
    findTheNumber,
    bubblePop,
    pickEmUp,
    puzzleFun,
    connectTheDots,
    tallyUp,
    peekABoo,
    whatsMissing,
};

inline constexpr std::size_t gameCount = 9;

constexpr int numberOf(Game game) {
    return static_cast<int>(game);
}

/// The game's place in a list that starts with game 1.
constexpr std::size_t indexOf(Game game) {
    return static_cast<std::size_t>(game) - 1;
}

/// In the order of their cards.
enum class Character { shark, cat, penguin };

inline constexpr std::array allCharacters{Character::shark, Character::cat, Character::penguin};

constexpr std::string_view nameOf(Character character) {
    constexpr std::array<std::string_view, 3> names{"shark", "cat", "penguin"};
    return names.at(static_cast<std::size_t>(character));
}

/// A guide's games in the order of their tiles.
constexpr std::array<Game, 3> gamesOf(Character character) {
    constexpr std::array<std::array<Game, 3>, 3> games{{
        {Game::findTheNumber, Game::peekABoo, Game::puzzleFun},
        {Game::letsCount, Game::pickEmUp, Game::bubblePop},
        {Game::whatsMissing, Game::connectTheDots, Game::tallyUp},
    }};
    return games.at(static_cast<std::size_t>(character));
}

/// How far a game has come: one stage for each prize. The values are those of the saved record.
enum class ProgressStage { stage0 = 0, stage33 = 33, stage66 = 66, stage100 = 100 };

/// The stages' places in a table: 0 to 3.
constexpr std::size_t indexOf(ProgressStage stage) {
    return static_cast<std::size_t>(stage) / 33;
}

inline constexpr int lessonOrderLength = 27;

} // namespace pemberlin
