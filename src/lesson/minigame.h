// The contract between a lesson and its minigame. The lesson owns the backdrop, the guide, the meter and the
// chain of turns; the game builds one turn at a time and says when it is won.
#pragma once

#include "core/games.h"

#include <array>
#include <memory>

namespace pemberlin {

class Lesson;

/// One puzzle. The lesson opens it right after it is built, closes it once, and destroys it 700 ms later.
class Turn {
public:
    Turn() = default;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    virtual ~Turn() = default;

    /// Brings the puzzle on, speaks the prompt and starts to listen.
    virtual void openGame() = 0;

    /// The meter is full: fades out of the gift's way. The close follows after the prize.
    virtual void callHideGame() = 0;

    /// Stops all that is pending, and fades out.
    virtual void closeGame() = 0;
};

/// A game for the length of the run, with what it remembers from turn to turn and from lesson to lesson.
class MinigameModule {
public:
    MinigameModule() = default;
    MinigameModule(const MinigameModule&) = delete;
    MinigameModule& operator=(const MinigameModule&) = delete;
    virtual ~MinigameModule() = default;

    /// Before the first turn of each of its lessons; the guide is not yet on the stage.
    virtual void beginLesson([[maybe_unused]] Lesson& lesson) {}

    /// Builds a turn, hidden.
    virtual std::unique_ptr<Turn> loadGame(Lesson& lesson) = 0;

    /// After the last turn is destroyed, under the white cover: for what outlives turns but not the lesson.
    virtual void endLesson() {}
};

/// By `indexOf(game)`.
using Minigames = std::array<std::unique_ptr<MinigameModule>, gameCount>;

} // namespace pemberlin
