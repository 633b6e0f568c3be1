/*
 * Plays a turn in which numbered pictures are dragged into the gaps of a row, and keeps between
 * turns what the next draw has to know. The row pops in place by place, then the question is asked
 * and the choices pop in, and the last of them opens the play. A drop either lands the held choice
 * in its gap or sends it back. Once no place is open, the row is praised, recoloured and counted,
 * and the lesson gives its award. The callback of one step starts the next, so a callback that is
 * lost stops the turn there.
 */
#include "minigames/whatsMissing/gameTest9.h"

#include "minigames/common/drag.h"
#include "minigames/common/guideStrip.h"
#include "minigames/common/itemCursor.h"
#include "minigames/whatsMissing/pieces.h"
#include "minigames/whatsMissing/rules.h"

namespace pemberlin {
namespace {

using namespace whatsMissing;

constexpr Millis sequenceDelay = 300ms;
constexpr Millis sequenceTime = 550ms;

constexpr std::array<std::string_view, 4> rowPraise{"good", "great", "alright", "yep"};

/// The two cries with which gaps appear take turns for the whole run.
class OopsSounds {
public:
    // Whatever is not "uhOh" is followed by "uhOh", so that is the first cry, then "whoops", and
    // so on. The view points at a literal and stays valid.
    std::string_view next() { return prevOopsSound = prevOopsSound == "uhOh" ? "whoops" : "uhOh"; }

private:
    std::string_view prevOopsSound;
};

class WhatsMissingTurn : public MinigameTurn {
public:
    WhatsMissingTurn(Lesson& lesson, const SequenceImageOption& kind, const Puzzle& puzzle, OopsSounds& oops)
        : MinigameTurn(lesson), puzzle(puzzle), oops(oops), drag(lesson.services, dragDrift[layout]),
          instructionsBox(newTouchArea(stage.root(), guideStripSize, guideStripPlaces[layout])) {
        tapsGoOn = true;
        buildRow(kind);
        buildChoices(kind);
        placeGameGroup(groupPlacements);
    }

    void openGame() override {
        guide.blinkGameCharEyes();
        gate.openAfter(turn, sequenceDelay);
        for (int place = 0; place < puzzle.numSlots(); ++place) {
            // Four places enter at 300, 850, 1400 and 1950 ms.
            turn.after(sequenceDelay + sequenceTime * place, [this, place] { enter(place); });
        }

        drag.listen(taps,
                    {.began = [this](Point finger) { touchAt(finger); }, .dropped = [this] { drop(); }});
        // The handlers keep references into `row`, so it must not grow after the constructor has
        // filled it.
        for (const Place& place : row) {
            onTap(place.item.group, [this, &place] { answerTouch(speaker.banks.numSounds[place.number]); });
            onTap(place.slot, [this] { answerTouch(speaker.banks.gameSounds["whatsMissing"]); });
        }
        onTap(instructionsBox, [this] { prompt(); });
        turn.everyFrame([this] { step(); });
        lesson.showChrome();
    }

private:
    void buildRow(const SequenceImageOption& kind) {
        const std::vector<Pose> poses = slotPoses(layout, kind.id, puzzle.numSlots());
        for (int place = 0; place < puzzle.numSlots(); ++place) {
            // A gap gets its numbered picture too, though only its slot is shown at the entrance;
            // `countRow` pops the picture in at the end.
            row.emplace_back(stage, gameGroup, kind, puzzle.numberAt(place), poses.at(place));
            if (!puzzle.isGap(place)) {
                row.back().whiten();
            }
        }
    }

    void buildChoices(const SequenceImageOption& kind) {
        std::vector<int> numberOptions = drawChoices(random, puzzle);
        shuffleChoices(engine, numberOptions);
        for (const Pose& pose : choicePoses(layout, kind.id, puzzle.numChoices)) {
            // The choices made so far give the index of the next number, so there must be at least
            // as many numbers as poses.
            const int number = numberOptions.at(gameChoices.size());
            gameChoices.emplace_back(NumberedItem(stage, gameGroup, kind, number, pose), number, random);
        }
    }

    void step() {
        for (Choice& choice : gameChoices) {
            choice.bob();
        }
        drag.follow();
        // Until `hopRow` sets the flag, the whitened pictures stay white, also while gaps are
        // being filled.
        if (startColorTransitions) {
            std::ranges::for_each(row, &Place::returnColour);
        }
        // `prompt` restarts the hint, so one idle spell does not ask again at each frame.
        if (idleHint.isDue() && !drag.isHolding() && !isEndGame) {
            prompt();
        }
    }

    // The entrance.

    void enter(int place) {
        const bool isGap = puzzle.isGap(place);
        const bool isLast = place == puzzle.numSlots() - 1;
        // In a row such as "o_oo" the gap itself surprises the guide. In "___" only the last place
        // does, so the face is not set anew for each gap.
        if (isGap && (isLast || !puzzle.isAllGaps())) {
            guide.changeGameCharFace(Mood::surprised);
        }
        const Place& entering = row.at(place);
        popIn(isGap ? entering.slot : entering.item.group, 0ms, [this, &entering, isGap, isLast] {
            speaker.playPop();
            if (isGap) {
                speaker.playVoice(oops.next());
            } else {
                speaker.sayNumber(entering.number);
            }
            if (isLast) {
                turn.after(1000ms, [this] { ask(); });
            }
        });
    }

    void ask() {
        question.begin();
        question.sayKey(speaker.banks.gameSounds[drawQuestion(random, puzzle, lesson.currentGame())],
                        sAudio.gameInstructions1);
        turn.after(100ms, [this] { guide.blinkGameCharEyes(); });
        for (std::size_t place = 0; place < gameChoices.size(); ++place) {
            popIn(gameChoices[place].node, popInDelay(place), [this, place] {
                speaker.playPop();
                // Only the choice with the highest index opens the play, so that it happens once.
                if (place + 1 == gameChoices.size()) {
                    beginPlay();
                }
            });
        }
    }

    void beginPlay() {
        canTouchItem = true;
        if (lesson.currentGame() == 1 && puzzle.gapsBeforeLast() < 2) {
            timerOrVO = turn.after(
                1200ms, [this] { speaker.play("putMissingNumBelongs", sAudio.gameInstructions1); });
        }
    }

    // Play.

    void prompt() {
        idleHint.restart();
        question.begin();
        question.sayKey(speaker.banks.gameSounds[repeatPrompt(puzzle)], sAudio.gameInstructions1);
    }

    void askAgain() override { prompt(); }
    bool mayAsk() const override { return !drag.isHolding(); }

    void answerTouch(const Sound& answer) {
        idleHint.restart();
        speaker.play(answer, sAudio.gameExtra1);
    }

    void touchAt(Point finger) {
        // While one choice is held, another touch must not replace `held`, or the first would
        // never be dropped.
        if (!canTouchItem || drag.isHolding()) {
            return;
        }
        // Any touch that gets this far calls off the reminder, even one beside the choices.
        timerOrVO.cancel();
        for (Choice& choice : gameChoices) {
            if (Drag::isOn(choice.node, finger)) {
                idleHint.restart();
                hush();
                question.cut();
                // A choice already in its slot silences the voices but stays put, and the search
                // goes on, as a free choice may lie under the same finger.
                if (!choice.inSlot) {
                    pickUp(choice, finger);
                    return;
                }
            }
        }
    }

    void pickUp(Choice& choice, Point finger) {
        held = &choice;
        drag.pickUp(choice.node, finger);
        // For a distractor `gapFor` gives null here, so `lift` has to accept that.
        choice.lift(turn, gapFor(choice));
        guide.changeGameCharFace(Mood::happy);
        speaker.sayNumber(choice.number);
        speaker.playVoice("shake");
        guide.blinkGameCharEyes();
    }

    /// Null for a distractor.
    const Place* gapFor(const Choice& choice) const {
        // With the row 1 _ 3, the choice 2 finds the second place, while a 4 finds none. A number
        // whose place is not open gives null as well.
        const auto place = std::ranges::find(row, choice.number, &Place::number);
        return place != row.end() && place->isOpen() ? &*place : nullptr;
    }

    void drop() {
        // Needs the choice that `pickUp` left in `held`, and clears it at once, so that both ways
        // out of the drop leave nothing held.
        Choice& choice = *std::exchange(held, nullptr);
        const Place* gap = gapFor(choice);
        if (gap == nullptr || !gap->covers(choice->position())) {
            choice.flyBack(turn);
            return;
        }
        choice.land(turn, *gap);
        // The gaps may be filled in any order; whichever choice lands last ends the turn.
        if (std::ranges::none_of(row, &Place::isOpen)) {
            finish();
        }
    }

    // The end.

    /// The row is complete: it is praised, ducks, hops up into its colours, and is counted aloud.
    void finish() {
        endGame();
        for (const Choice& choice : gameChoices) {
            if (!choice.inSlot) {
                turn.tween(choice.node, 100ms, Ease::outExpo).alpha(0);
            }
        }
        speaker.playVoice(random.pick(rowPraise));
        turn.sequence()
            .after(810ms, [this] { squashRow(); })
            .after(200ms, [this] { hopRow(); })
            .after(500ms, [this] { countRow(); });
    }

    void squashRow() {
        guide.changeGameCharFace(Mood::surprised);
        for (const Place& place : row) {
            place.squash(turn);
        }
    }

    void hopRow() {
        startColorTransitions = true;
        for (const Place& place : row) {
            place.hop(turn);
        }
    }

    void countRow() {
        for (const Place& place : row) {
            // The delay counts from the row's first number: in a row from 5, the 5 comes at once,
            // the 6 after 600 ms and the 7 after 1200 ms. The last place is told by its address,
            // and its callback leads to the award.
            popIn(place.item.group, 600ms * (place.number - puzzle.startNum), [this, &place] {
                speaker.playPop();
                speaker.sayNumber(place.number);
                if (&place == &row.back()) {
                    turn.after(1000ms, [this] { lesson.award(); });
                }
            });
        }
    }

    // A copy, because the puzzle in `loadGame` is gone once the turn is made.
    const Puzzle puzzle;
    // Belongs to the module, which must therefore outlive the turn.
    OopsSounds& oops;
    Drag drag;
    OwnedNode instructionsBox;
    std::vector<Place> row;
    std::vector<Choice> gameChoices;
    // Points into `gameChoices`, which must not grow during play; null while nothing is held.
    Choice* held = nullptr;
    bool canTouchItem = false;
    bool startColorTransitions = false;
    Timer timerOrVO; ///< the first turn's reminder
};

// Holds what outlasts a turn. A new lesson resets the pictures and the starting numbers, but not
// the cries.
class WhatsMissing : public MinigameModule {
public:
    void beginLesson(Lesson&) override {
        game9CurImage.beginLesson();
        prevStartingNum.clear();
    }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        Engine& engine = lesson.services.engine;
        const Puzzle puzzle = drawPuzzle(engine.random, lesson.stage, lesson.currentGame(), prevStartingNum);
        return std::make_unique<WhatsMissingTurn>(lesson, game9CurImage.next(engine), puzzle, oops);
    }

private:
    ItemCursor<SequenceImageOption> game9CurImage{game9ImageOptions};
    std::vector<int> prevStartingNum;
    OopsSounds oops;
};

} // namespace

std::unique_ptr<MinigameModule> newWhatsMissing() {
    return std::make_unique<WhatsMissing>();
}

} // namespace pemberlin
