// One visit to one minigame: a chain of turns, a star for each that is won, and the prize at the end.
#pragma once

#include "lesson/backdrop.h"
#include "lesson/lessonServices.h"
#include "lesson/minigame.h"
#include "rewards/handover.h"

namespace pemberlin {

struct GiftOption;
class RewardSequence;

/// Turns, the meter and the back button all come and go in this time.
inline constexpr Millis turnFadeTime = 700ms;

class Lesson {
public:
    struct Owner {
        /// The gift is opened: chooses the prize and keeps it.
        std::function<const GiftOption&()> winPrize;

        /// The prize has been shown to its end. The owner is to `close` the lesson.
        Callback prizeEnded;
    };

    /// Sets the scene, and builds and opens the first turn.
    Lesson(const LessonServices& services, const LessonChoice& choice, MinigameModule& loadedGame,
           Owner owner);
    ~Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    /// Stops the turn and the reward wherever they are. The scene stays until the lesson is destroyed.
    void close();
    bool isEnding() const { return ending; }

    // For the game.

    /// From 1 plus the stars that the meter held at the start, one up with every turn.
    int currentGame() const { return turnNumber; }

    /// Fades in the meter and the back button, where there is one to show.
    void showChrome();

    /// The turn is won. Shuts input and adds a star; the praise and the close follow, or the gift.
    void award();

    /// Ends the turn without a star. The next one follows.
    void callCloseGame();

    const LessonServices services;
    const LessonChoice choice;
    const ProgressStage stage;

    /// The tile has no toy left to give: the meter is hidden, and turns go on without end.
    const bool allPrizesUnlocked;

    CharacterController& guide;
    Backdrop backdrop;

private:
    void setUpMeter();
    void loadNextGame();
    void closeGame();
    void removeGame();
    void addToMeter(double amount);
    void storeFill(double fill);
    void meterNotFilled();
    void meterFilled();

    MinigameModule& loadedGame;
    Owner owner;
    const int meterGoalPieces;
    int turnNumber = 1;
    bool ending = false;
    bool isTurnOpen = false;
    std::unique_ptr<Turn> turn;
    std::unique_ptr<RewardSequence> reward;
    Scope course; ///< what leads on to the next turn or the gift; ends when the lesson is closed
    Scope fades;  ///< lasts until the lesson is destroyed
};

} // namespace pemberlin
