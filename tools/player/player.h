// The test player. It plays through touches alone, and knows only what is shown and spoken. It keeps nothing
// in mind from move to move, so it can take over at any moment of a lesson.
#pragma once

#include "core/games.h"
#include "drive/gameHarness.h"

#include <optional>
#include <span>

namespace pemberlin {

enum class Answer { right, wrong };

/// One game as the player knows it. Each lives in player/moves/.
struct KnownGame {
    Game game;
    std::string_view name;       ///< for the names of tests
    std::string_view spokenName; ///< the bare name of the sound that announces it

    /// Looks and listens, and makes one move if there is one to make: a tap, or a whole drag. Returns whether
    /// it did. Called only while input is on. Where a game has no wrong answer, that move is a miss.
    bool (*move)(Harness& game, Answer answer);
};

std::span<const KnownGame> knownGames();

class Player {
public:
    Player(GameHarness& game, Game level);

    /// Makes a move if input is on and there is one, opening the gift among them. Returns whether it did.
    bool move(Answer answer = Answer::right);

    /// Moves and waits in turn until the condition holds. Throws when it has not after `limit`.
    void playUntil(const std::function<bool()>& condition, Millis limit = 300s);

    /// Waits for the chance, and makes one move.
    void answer(Answer answer);

    /// Plays until a turn is praised, or fills the meter.
    void winTurn();

    /// Plays until the gift waits to be opened.
    void playUntilGift();

    /// Plays to the end of the lesson, prize and all, and waits until the toy box takes input.
    void winLesson();

private:
    GameHarness& game;
    const KnownGame& known;
};

/// Whether a picture's or a sound's name is `stem` and a number, such as "Images/shark7.png"; and which.
std::optional<int> numberAfter(std::string_view stem, std::string_view path);

/// The latest sound that is one of these, by bare names.
std::optional<SoundStarted> lastHeard(const Harness& game, std::initializer_list<std::string_view> names);

/// The number word, in either voice, that a sound says.
std::optional<int> numberSaid(const SoundStarted& started);

/// The first number word that followed the latest of these lead-ins; nothing until it has been said.
std::optional<int> numberAskedWith(const Harness& game, std::initializer_list<std::string_view> leadIns);

/// A number written in plain digits. The two digits of 10 or 11 are read together.
struct WrittenNumber {
    int value;
    Box bounds;
    Colour tint;
};

std::vector<WrittenNumber> writtenNumbers(const Harness& game);

struct NumeralShown {
    int value;
    Point centre;
    Point touch; ///< where a finger finds it: its centre, unless that is a hole in it
};

/// The large decorated numerals that show in full, of whichever set, back to front.
std::vector<NumeralShown> numeralsShown(const Harness& game);

/// The countable things that show in full: cherries, socks, blocks.
std::vector<Shown> itemsShown(const Harness& game);

/// A Bubble Pop container and the items that it holds.
struct ContainerShown {
    Point centre;
    int count = 0;
    bool hasArrived = false; ///< its middle is in sight
};

/// Bubble Pop's containers, back to front.
std::vector<ContainerShown> containersShown(const Harness& game);

/// Puts a finger down, moves it, and keeps it down until whatever trails it has caught up.
void hold(Harness& game, Point from, Point to);

/// Holds, and lets go.
void carry(Harness& game, Point from, Point to, TouchPhase ending = TouchPhase::ended);

/// The stars on the meter.
int starsShown(const Harness& game);

} // namespace pemberlin
