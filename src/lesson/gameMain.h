// The way into a lesson and out of it again, under the white cover. It lasts for the run.
#pragma once

#include "lesson/lesson.h"

namespace pemberlin {

class GameMain {
public:
    /// How the card strip comes back.
    struct Exits {
        Callback loadSelectScreen;
        Callback openSelectScreen;
    };

    GameMain(const LessonServices& services, Node bgWhite, RewardState& rewards, Minigames minigames,
             Exits exits);

    /// Starts a lesson behind the white cover, which must be up, and lifts it.
    void loadLessonDetails(const LessonChoice& choice);

    /// The back action: ends the lesson wherever it is. Stars and a toy that are saved stay earned.
    void leave();

private:
    const GiftOption& winPrize(const LessonChoice& choice);
    void prizeEnded();
    void endLesson();
    void changeMusic();
    bool isProgressRiseComing() const;

    const LessonServices services;
    Node bgWhite;
    RewardState& rewards;
    Minigames minigames;
    Exits exits;
    const GiftOption* prevReward = nullptr;
    std::unique_ptr<Lesson> lesson;
    Tween coverLift;
    Scope scope;
};

} // namespace pemberlin
