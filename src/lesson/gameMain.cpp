#include "lesson/gameMain.h"

#include "rewards/prizes.h"

namespace pemberlin {
namespace {

constexpr Millis coverTime = 700ms;
constexpr Millis musicFadeTime = 1000ms;

constexpr std::array lessonLoops{sAudio.mGame1, sAudio.gameDrumroll};

} // namespace

GameMain::GameMain(const LessonServices& services, Node bgWhite, RewardState& rewards, Minigames minigames,
                   Exits exits)
    : services(services), bgWhite(std::move(bgWhite)), rewards(rewards), minigames(std::move(minigames)),
      exits(std::move(exits)), scope(services.engine) {}

void GameMain::loadLessonDetails(const LessonChoice& choice) {
    rewards.currentRewardUnlocked.clear();
    services.saveData.savedData.game2Step(); // made by the first lesson, whichever game it is
    services.engine.reseed();

    lesson.reset();
    lesson = std::make_unique<Lesson>(
        services, choice, *minigames.at(indexOf(choice.level)),
        Lesson::Owner{.winPrize = [this, choice]() -> const GiftOption& { return winPrize(choice); },
                      .prizeEnded = [this] { prizeEnded(); }});

    bgWhite->toFront();
    coverLift = scope.tween(bgWhite, coverTime, Ease::outExpo).delay(200ms).alpha(0);
}

void GameMain::leave() {
    if (lesson && !lesson->isEnding()) {
        // No reveal follows, so a toy won a moment ago goes straight into the box, and its stage onto the
        // bar.
        rewards.giftRewardedEnd = false;
        rewards.inRewardSequence = false;
        rewards.currentRewardUnlocked.clear();
        rewards.progressBeforePrize.reset();
        endLesson();
    }
}

const GiftOption& GameMain::winPrize(const LessonChoice& choice) {
    SavedData& savedData = services.saveData.savedData;
    const GiftOption& prize = choosePrize(savedData, choice, services.engine.random, prevReward);
    savedData.gifts[std::string(prize.id)].unlocked = true;
    // The toy, the game's next stage and the emptied meter are saved together, so that a game quit before the
    // strip has shown the rise loses none of them. The strip shows the rise from the stage before.
    GameProgressEntry& progress = savedData.progressOf(choice.level);
    rewards.progressBeforePrize.reset();
    if (progress.progress != 100) {
        rewards.progressBeforePrize =
            std::exchange(progress.progress, static_cast<int>(progress.stageAfterPrize()));
    }
    savedData.meterFillOf(choice.level) = 0;
    services.saveData.save();

    rewards.currentRewardUnlocked = prize.id;
    rewards.hasPlayedAGame = true;
    rewards.inRewardSequence = true;
    return prize;
}

void GameMain::prizeEnded() {
    rewards.giftRewardedEnd = true;
    rewards.extraGift = lesson->stage == ProgressStage::stage100;
    endLesson();
}

void GameMain::endLesson() {
    lesson->close();

    for (const AudioChannel loop : lessonLoops) {
        services.speaker.fade(loop, 0, musicFadeTime);
    }
    if (isProgressRiseComing()) {
        services.speaker.crossFadeToToyBoxMusic();
    }
    scope.after(musicFadeTime, [this] { changeMusic(); });

    // A lesson can be left before its cover has begun to lift. The cover then rises from where it is.
    coverLift.cancel();
    bgWhite->toFront();
    scope.tween(bgWhite, coverTime, Ease::outExpo).alpha(1);
    scope.after(coverTime + 1ms, [this] { lesson.reset(); });
    scope.after(750ms, exits.loadSelectScreen);
    scope.after(751ms, exits.openSelectScreen);
}

void GameMain::changeMusic() {
    Speaker& speaker = services.speaker;
    for (const AudioChannel loop : lessonLoops) {
        speaker.stop(loop);
    }
    if (!isProgressRiseComing()) {
        speaker.startMenuMusic();
    }
    if (rewards.giftRewardedEnd) {
        speaker.setVolume(sAudio.mMenu, 0);
    }
}

bool GameMain::isProgressRiseComing() const {
    return rewards.giftRewardedEnd && !rewards.isNotShowingProgressFill;
}

} // namespace pemberlin
