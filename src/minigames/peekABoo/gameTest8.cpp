#include "minigames/peekABoo/gameTest8.h"

#include "minigames/common/bubbleNumeral.h"
#include "minigames/peekABoo/peekNumber.h"

#include <deque>
#include <utility>

namespace pemberlin {
namespace {

using namespace peekABoo;

class PeekABooTurn : public MinigameTurn {
public:
    /// The first of `numbers` is the one to find.
    PeekABooTurn(Lesson& lesson, Aquarium& aquarium, std::vector<int> numbers)
        : MinigameTurn(lesson),
          findNumber(numbers.front()), hideout{lesson.services, aquarium, gameGroup, findNumber},
          bubbleNumber(lesson.services, findNumber) {
        for (const int id : engine.randomizeTable(numbers)) { // the order in which they first appear
            gameNumbers.emplace_back(hideout, id, gameNumbers.size());
        }
        touchAreas = newBubbleTouchAreas();
        placeGameGroup(groupPlacements);

        // The scene fills the screen, so it goes behind the guide, the meter and the back button.
        gameGroup->toBack();
        aquarium.group()->toBack();
        lesson.backdrop.toBack();
    }

    void openGame() override {
        guide.blinkGameCharEyes();
        prompt();
        gate.makeButtonsActive();
        search.after(Millis(random.between(2500, 3000)), [this] { letNumbersOut(); });

        for (PeekNumber& number : gameNumbers) {
            onTap(number.touchBox(), [this, &number] { numberTouched(number); });
        }
        onTap(touchAreas.promptStrip, [this] { promptAgain(); });
        for (const Node& target : {touchAreas.bubble, bubbleNumber.node()}) {
            // The number is said, and the touch goes on to the strip behind, which asks again.
            onWantedTap(target, [this] {
                speaker.sayNumber(findNumber);
                return false;
            });
        }
        turn.everyFrame([this] { step(); });
        lesson.showChrome();
    }

    /// The aquarium stays in view behind the gift.
    void callHideGame() override { fadeNumbers(); }

    void closeGame() override {
        search.cancelAll();
        fadeNumbers();
        MinigameTurn::closeGame();
        if (lesson.isEnding()) {
            hideout.aquarium.fadeOut();
        }
    }

private:
    void letNumbersOut() {
        const auto showNext = [this] { gameNumbers.at(numbersOut++).showNumber(); };
        for (std::size_t k = 0; k < gameNumbers.size(); ++k) {
            search.after(Millis(k == 0 ? 0 : random.between(500, 2000)), showNext);
        }
    }

    void fadeNumbers() {
        for (PeekNumber& number : gameNumbers) {
            number.fadeOut();
        }
    }

    void step() {
        bubbleNumber.bob();
        for (PeekNumber& number : gameNumbers) {
            number.step();
        }
        if (idleHint.isDue()) {
            promptAgain();
        }
    }

    /// "Can you find the", and the number, which shows in the thought bubble until it is said.
    void prompt() {
        const bool isFirst = std::exchange(gameStart, false);
        idleHint.restart();
        if (isFirst) {
            search.after(500ms, [this] { bubbleNumber.popIn(); });
        } else {
            bubbleNumber.popIn();
        }
        question.begin();
        speaker.play("canYouFindThe", sAudio.gameInstructions1);

        instructionsTouched = true;
        search.sequence()
            .after(1200ms,
                   [this] {
                       question.sayKey(speaker.banks.numSounds[findNumber], sAudio.gameInstructions2);
                       bubbleNumber.popOut();
                   })
            .after(isFirst ? 1000ms : 1300ms, [this] { instructionsTouched = false; });
    }

    void promptAgain() {
        if (!isEndGame && mayAsk()) {
            prompt();
        }
    }

    void askAgain() override { prompt(); }

    /// Not while a prompt or a number's reaction is under way.
    bool mayAsk() const override {
        return !instructionsTouched && std::ranges::none_of(gameNumbers, &PeekNumber::isSentBack);
    }

    void numberTouched(PeekNumber& number) {
        speaker.stopVoices();
        speaker.stopEffects();
        guide.blinkGameCharEyes();
        idleHint.restart();
        if (number.isAsked()) {
            endSearch(number);
            celebrate(number);
        } else {
            number.sendBack();
        }
    }

    void endSearch(PeekNumber& found) {
        endGame();
        search.cancelAll();
        speaker.stopPrompts();
        turn.after(700ms, [this] { bubbleNumber.popOut(); });
        for (PeekNumber& number : gameNumbers) {
            if (&number != &found) {
                number.sendAway();
            }
        }
        found.standFound();
    }

    /// A burst of bubbles and a cheer; the number shows itself and is named; the star.
    void celebrate(PeekNumber& found) {
        guide.changeGameCharFace(Mood::surprised);
        burstBubbles(found.contentPosition());
        speaker.playEffect(speaker.anyOf("peekABoo"));
        guide.blinkGameCharEyes();

        const auto present = [this, &found] {
            speaker.playEffect("corner");
            found.presentItself();
        };
        turn.sequence()
            .after(1000ms, present)
            .after(500ms, [this] { speaker.playVoice("youFoundThe"); })
            .after(950ms, [this] { speaker.sayNumber(findNumber); })
            .after(1000ms, [this] { lesson.award(); });
    }

    const int findNumber;
    Hideout hideout;
    std::deque<PeekNumber> gameNumbers;
    std::size_t numbersOut = 0;
    BubbleNumeral bubbleNumber;
    BubbleTouchAreas touchAreas;
    bool gameStart = true;
    bool instructionsTouched = false; ///< a prompt is under way

    Scope search{engine}; ///< the prompts and the first appearances, which end when the number is found
};

class PeekABoo : public MinigameModule {
public:
    void beginLesson(Lesson& lesson) override {
        prevFindNumber.clear();
        aquarium.emplace(lesson.services);
    }

    /// Only between the beginning of a lesson and its end, and so with the aquarium that the lesson built.
    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        return std::make_unique<PeekABooTurn>(
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): see above
            lesson, *aquarium,
            drawNumbers(lesson.services.engine.random, lesson.stage, lesson.currentGame(), prevFindNumber));
    }

    void endLesson() override { aquarium.reset(); }

private:
    std::optional<Aquarium> aquarium;
    std::vector<int> prevFindNumber;
};

} // namespace

std::unique_ptr<MinigameModule> newPeekABoo() {
    return std::make_unique<PeekABoo>();
}

} // namespace pemberlin
