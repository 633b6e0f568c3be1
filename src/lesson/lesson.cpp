/*
 * Runs a lesson as a loop of turns. loadNextGame opens one, the game reports back through award or
 * callCloseGame, and closeGame, removeGame and loadNextGame follow. A win passes through
 * addToMeter, which either leads to praise and the next turn or, at a full meter, builds the
 * reward sequence in place of a next turn. The steps that lead on are timers on `course`, which
 * close cancels, while the fades have a scope of their own and can finish after it.
 */
#include "lesson/lesson.h"

#include "lesson/gameRewardSequence.h"
#include "rewards/prizes.h"

#include <algorithm>

namespace pemberlin {
namespace {

constexpr std::array<std::string_view, 3> praise{"goodJob", "veryGood", "youDidIt"};

} // namespace

Lesson::Lesson(const LessonServices& services, const LessonChoice& choice, MinigameModule& loadedGame,
               Owner owner)
    : services(services), choice(choice), stage(services.saveData.savedData.stageOf(choice.level)),
      allPrizesUnlocked(pemberlin::allPrizesUnlocked(services.saveData.savedData, choice)),
      guide(services.effects.guides[choice.character]),
      backdrop(services.engine, services.metrics, services.bgSky, choice.character, choice.level),
      loadedGame(loadedGame), owner(std::move(owner)), meterGoalPieces(meterGoalPiecesAt(stage)),
      course(services.engine), fades(services.engine) {
    setUpMeter();
    loadedGame.beginLesson(*this);

    services.effects.thoughtBubble.initThoughtBubble();
    guide.setupGameCharacter();
    guide.showGameCharacter();

    const Sound gameMusic =
        services.engine.audio.load("Audio/musicGame" + std::to_string(choice.music) + ".mp3");
    services.speaker.playMusic(gameMusic, sAudio.mGame1);

    loadNextGame();
    // Raised after the first turn is built, so that nothing the turn has put on the stage ends up
    // over the meter.
    services.meter.meterGroup()->toFront();
}

Lesson::~Lesson() {
    // Reset by hand because, as a member, the turn would otherwise outlive this body and still
    // exist when endLesson runs.
    turn.reset();
    loadedGame.endLesson();
    guide.removeGameCharacter();
    services.effects.layer.destroy();
    services.meter.resetGift();
    services.backButton->alpha = 0; // its fade may lack its last step
}

void Lesson::close() {
    ending = true;
    // Comes first so that a waiting removeGame or loadNextGame can't bring up another turn after
    // the close.
    course.cancelAll();
    backdrop.freeze();
    if (reward) {
        reward->stop();
    }
    closeGame();
}

void Lesson::showChrome() {
    if (!allPrizesUnlocked) {
        fades.tween(services.meter.meterGroup(), turnFadeTime, Ease::outExpo).alpha(1);
    }
    if (!services.myData.isTV()) {
        fades.tween(services.backButton, turnFadeTime, Ease::outExpo).alpha(1);
    }
}

void Lesson::award() {
    services.gate.makeButtonsInactive();
    addToMeter(meterGoal / meterGoalPieces);
}

// closeGame clears `isTurnOpen`, so a second call in the same turn does nothing and removeGame is
// scheduled once. The wait gives the turn time to fade before it is destroyed.
void Lesson::callCloseGame() {
    if (isTurnOpen) {
        closeGame();
        course.after(turnFadeTime, [this] { removeGame(); });
    }
}

void Lesson::setUpMeter() {
    SavedData& savedData = services.saveData.savedData;
    savedData.meterProgress = savedData.meterFillOf(choice.level);
    services.meter.setUpForLesson(meterGoalPieces, savedData.meterProgress, allPrizesUnlocked);
    // A meter that already holds two stars makes the first turn number 3.
    turnNumber = 1 + starsIn(savedData.meterProgress, meterGoalPieces);
}

void Lesson::loadNextGame() {
    turn = loadedGame.loadGame(*this);
    isTurnOpen = true;
    turn->openGame();
}

void Lesson::closeGame() {
    if (isTurnOpen) {
        isTurnOpen = false;
        services.gate.makeButtonsInactive();
        fades.tween(services.backButton, turnFadeTime, Ease::outExpo).alpha(0);
        turn->closeGame();
    }
}

// The number goes up before the next turn is built, so loadGame already sees the new value in
// currentGame.
void Lesson::removeGame() {
    turn.reset();
    ++turnNumber;
    course.after(0ms, [this] { loadNextGame(); });
}

void Lesson::addToMeter(double amount) {
    if (!allPrizesUnlocked) {
        const double fill = services.saveData.savedData.meterProgress + amount;
        // Fullness is judged in stars, and a full meter is stored as exactly `meterGoal`, so
        // rounding in the added shares is not carried along. With three pieces and two stars held,
        // the next win gives 3 >= 3.
        const bool isFull = starsIn(fill, meterGoalPieces) >= meterGoalPieces;
        storeFill(isFull ? meterGoal : fill);
        services.meter.popStar(services.saveData.savedData.meterProgress);
        if (isFull) {
            meterFilled();
            return;
        }
    }
    course.after(0ms, [this] { meterNotFilled(); });
}

// Keeps the level's own fill and the working copy equal, and saves at once, so stars survive a
// lesson that is left midway.
void Lesson::storeFill(double fill) {
    SavedData& savedData = services.saveData.savedData;
    savedData.meterFillOf(choice.level) = savedData.meterProgress = fill;
    services.saveData.save();
}

void Lesson::meterNotFilled() {
    services.speaker.play(services.engine.random.pick(praise), sAudio.gameGoodJob);
    services.speaker.play("applause", sAudio.gameApplause);
    guide.changeGameCharFace(Mood::happy);
    course.after(500ms, [this] { callCloseGame(); });
}

void Lesson::meterFilled() {
    // The turn is hidden but stays open behind the gift. It is closed when the owner answers
    // `prizeEnded` with close.
    course.after(500ms, [this] { turn->callHideGame(); });
    // The sequence keeps a reference to `services`. That is this lesson's own copy, declared
    // before `reward` and so destroyed after it.
    reward =
        std::make_unique<RewardSequence>(services, guide, choice.character, owner.winPrize, owner.prizeEnded);
    if (stage == ProgressStage::stage100) {
        // No progress bar is left to rise, so the meter starts again as soon as the gift is on its way. The
        // stars stay saved until the gift is opened: a lesson left before then brings the gift again.
        course.after(RewardSequence::timeUntilDrop, [this] { services.meter.erase(); });
    }
}

} // namespace pemberlin
