#include "minigames/connectTheDots/gameTest6.h"

#include "minigames/common/itemCursor.h"
#include "minigames/connectTheDots/dot.h"
#include "minigames/connectTheDots/layout.h"
#include "minigames/connectTheDots/rules.h"

namespace pemberlin {
namespace {

using namespace connectTheDots;

constexpr Millis lineDelay = 530ms;
constexpr Millis fadeTime = 700ms;

/// Dots and lines are kept in counting order, from 0. A line leads from the dot of its index to the next.
class ConnectTheDotsTurn : public MinigameTurn {
public:
    ConnectTheDotsTurn(Lesson& lesson, const LessonPicture& picture)
        : MinigameTurn(lesson, EffectsLife::lesson), picture(picture), option(*picture.option),
          numDots(picture.numDots()), startingDotNum(drawStartingDotNum(random, numDots, lesson.stage)),
          startingOnDotNum(picture.startDot.draw(random)), instructionsBox(newPromptStripBehindAll()) {
        buildDrawing();
        placeDrawing();
    }

    void openGame() override {
        guide.blinkGameCharEyes();
        reveal(0, picture.numItemsAppearAtStart);
        const Millis lastDotShown = popInDelay(picture.numItemsAppearAtStart - 1) + 100ms;
        openingPrompt = turn.after(lastDotShown + 100ms, [this] { prompt(); });

        // Close dots' boxes overlap. A box takes the touch only for a dot that acts on it, so that one hidden
        // or connected in front of the dot that is wanted never swallows it.
        for (int index = 0; index < numDots; ++index) {
            onWantedTap(gameDots.at(index).box, [this, index] { return touchDot(index); });
        }
        onTap(instructionsBox, [this] {
            gate.closeFor(turn, 1ms);
            prompt();
        });
        turn.everyFrame([this] {
            if (idleHint.isDue() && !isEndGame) {
                prompt();
            }
        });
        showChromeThenOpenInput();
    }

private:
    int cornerOf(int index) const { return (startingOnDotNum - 1 + index) % numDots; }

    Node newPart(const std::string& suffix, Size size, Point offset) {
        Node part = stage.newImage(gameGroup, "Images/dotPuzzle" + std::string(option.id) + suffix + ".png",
                                   size, playOrigin + offset);
        part->alpha = 0;
        return part;
    }

    void buildDrawing() {
        finishedPicture = AnimatedActor(newPart("", option.size, option.offset));
        for (int index = 0; index < numDots; ++index) {
            const Corner& corner = option.outline[cornerOf(index)];
            const std::string ends =
                std::to_string(cornerOf(index) + 1) + "-" + std::to_string(cornerOf(index + 1) + 1);
            gameLines.push_back(newPart("Line" + ends, corner.lineSize, corner.lineAt));
        }
        for (int index = 0; index < numDots; ++index) {
            gameDots.emplace_back(stage, turn, gameGroup, playOrigin + option.outline[cornerOf(index)].at,
                                  index, startingDotNum + index);
        }
    }

    /// The drawing is centred once. A group that stayed anchored to its children would jolt at every pop of
    /// an outer dot, and slide against the finished picture when that drives off.
    void placeDrawing() {
        placeGameGroup(groupPlacements);
        gameGroup->setScale(gameGroup->yScale * option.scale);
        const Point middle = gameGroup->position() + option.groupOffset;
        gameGroup->moveTo(gameGroup->position() + middle - gameGroup->contentBounds().centre());
    }

    void prompt() {
        idleHint.restart();
        question.begin();
        const std::string_view words = lesson.currentGame() != 1 ? "touchTheNumInOrder"
                                       : random.oneIn(2)         ? "canTouchTheNumInOrder"
                                                                 : "letsTouchTheNumInOrder";
        question.sayKey(speaker.banks.gameSounds[words], sAudio.gameInstructions3);
    }

    void askAgain() override { prompt(); }

    /// A wrong dot's own hint comes first.
    bool mayAsk() const override { return !timerVO.pending(); }

    /// Brings on, one after another, those from `first` up to `end` that do not show yet.
    void reveal(int first, int end) {
        for (int index = first; index < end; ++index) {
            if (Dot& dot = gameDots.at(index); !dot.hasBegunToShow()) {
                dot.reveal(popInDelay(index - first), [this] { speaker.playPop(); });
            }
        }
    }

    /// False where the dot does nothing with the touch.
    bool touchDot(int index) {
        // The expected dot counts however it came to show: a hint may have got ahead of its reveal.
        const Dot& dot = gameDots.at(index);
        const bool isRight = index == currentDot && dot.hasBegunToShow();
        if (!isRight && !dot.isWaiting()) {
            return false;
        }
        speaker.stopPrompts();
        speaker.stopEffects();
        openingPrompt.cancel();
        question.cut();
        idleHint.restart();
        if (isRight) {
            connect(currentDot++);
        } else {
            speaker.playVoice("touchThe");
            speaker.playEffect("incorrect");
            timerVO.cancel(); // a hint for an earlier touch would come too late, and say it twice
            timerVO = turn.after(700ms, [this] { hint(); });
        }
        return true;
    }

    void hint() {
        if (!isEndGame) {
            Dot& expected = gameDots.at(currentDot);
            speaker.sayNumber(expected.number);
            expected.hint();
        }
    }

    void connect(int index) {
        speaker.stopVoices();
        timerVO.cancel();
        Dot& dot = gameDots.at(index);
        speaker.sayNumber(dot.number);
        guide.blinkGameCharEyes();
        dot.colourIn();

        if (index > 0) {
            drawLine(index - 1);
            turn.after(lineDelay, [this] { speaker.playEffect("lineAppears"); });
        }
        if (picture.numItemsAppearAtStart == numDots && index + 1 == numDots / 2) {
            guide.changeGameCharFace(Mood::happy);
        }
        if (index + 1 < numDots) {
            revealAfter(index);
            gate.closeFor(turn, 5ms); // the boxes of close dots overlap, and one touch must not count twice
        } else {
            drawLine(index);
            finish();
        }
    }

    void drawLine(int index) {
        turn.tween(gameLines.at(index), fadeTime, Ease::outExpo).delay(lineDelay).alpha(1);
    }

    void revealAfter(int index) {
        const int showNextNum = picture.showNextNum.at(cornerOf(index));
        const bool revealsAhead = showNextNum != 0 && lesson.stage != ProgressStage::stage100;
        if (revealsAhead || !gameDots.at(index + 1).isFullyShown()) {
            const int end = showNextNum == 0 ? numDots : std::min(numDots, index + 1 + showNextNum);
            turn.sequence()
                .after(1000ms, [this, index, end] { reveal(index + 1, end); })
                .after(200ms, [this] { guide.changeGameCharFace(Mood::happy); });
        }
    }

    /// The outline is closed: it gives way to the picture, which comes to life and earns the star.
    void finish() {
        endGame();
        gate.makeButtonsInactive();
        turn.sequence()
            .after(1000ms, [this] { showPicture(); })
            .after(1000ms, [this] { itemAnim(); })
            .after(option.timeUntilStar, [this] { lesson.award(); });
    }

    void showPicture() {
        for (Dot& dot : gameDots) {
            dot.fadeOut(fadeTime);
        }
        for (const Node& line : gameLines) {
            turn.tween(line, fadeTime, Ease::outExpo).alpha(0);
        }
        turn.tween(finishedPicture.node, fadeTime, Ease::outExpo).alpha(1);
        speaker.playEffect("correct");
    }

    void itemAnim() {
        guide.changeGameCharFace(Mood::surprised);
        for (const std::string_view sound : {option.animation.sound, option.animation.soundTwo}) {
            if (!sound.empty()) {
                speaker.playEffect(sound);
            }
        }
        effects.animator.animateStart(finishedPicture, option.animation);
    }

    const LessonPicture picture;
    const DotPictureOption& option;
    const int numDots;
    const int startingDotNum;   ///< the first dot's number
    const int startingOnDotNum; ///< and its corner of the outline, counted from 1
    int currentDot = 0;         ///< the one to touch next
    OwnedNode instructionsBox;
    AnimatedActor finishedPicture;
    std::vector<Node> gameLines;
    std::vector<Dot> gameDots;
    Timer openingPrompt;
    Timer timerVO; ///< the hint that is to be spoken next, for the latest wrong dot
};

class ConnectTheDots : public MinigameModule {
public:
    void beginLesson(Lesson& lesson) override {
        std::ranges::transform(dotPictures, game6ImageOptions.begin(), [&](const DotPictureOption& option) {
            return drawForLesson(lesson.services.engine.random, option, lesson.stage);
        });
        game6CurImage.beginLesson();
    }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        const std::optional<std::size_t> place = pictureFor(lesson.stage, lesson.currentGame());
        return std::make_unique<ConnectTheDotsTurn>(
            lesson, place ? game6CurImage.skipTo(*place) : game6CurImage.next(lesson.services.engine));
    }

private:
    std::array<LessonPicture, dotPictures.size()> game6ImageOptions;
    ItemCursor<LessonPicture> game6CurImage{game6ImageOptions};
};

} // namespace

std::unique_ptr<MinigameModule> newConnectTheDots() {
    return std::make_unique<ConnectTheDots>();
}

} // namespace pemberlin
