/*
 * Runs the turns in which the child counts items by touching them and picks the numeral for their
 * total. The items pop in first, the last of them brings in the numerals, and each can be touched
 * only from its own pop on. A touch leads to count or choose, and both call noteTouch when they
 * act on it, which breaks off the speech and sets itemTouched for the rest of the turn. The right
 * numeral leads to finish, which plays the ending as one timed sequence. The module carries the
 * item cursor and the earlier numbers from turn to turn, and clears them when a lesson begins.
 */
#include "minigames/tallyUp/gameTest7.h"

#include "minigames/common/countedItem.h"
#include "minigames/common/guideStrip.h"
#include "minigames/common/itemCursor.h"
#include "minigames/common/numerals.h"
#include "minigames/tallyUp/content.h"
#include "minigames/tallyUp/layout.h"
#include "minigames/tallyUp/rules.h"

namespace pemberlin {
namespace {

using namespace tallyUp;

struct Choice : Floater {
    Choice(Node image, int number, Random& random) : Floater(std::move(image), random), number(number) {}

    int number;
};

class TallyUpTurn : public MinigameTurn {
public:
    /// The first of `numberOptions` is the total.
    TallyUpTurn(Lesson& lesson, const ImageOption& kind, std::vector<int> numberOptions)
        : MinigameTurn(lesson), kind(kind), numImages(numberOptions.front()) {
        buildItems();
        // numImages has already taken the total from the front; buildChoices shuffles the numbers,
        // after which their order no longer tells the right one.
        buildChoices(std::move(numberOptions));
        instructionsBox = newTouchArea(gameGroup, guideStripSize, guideStripPlaces[layout]);
        placeGameGroup(groupPlacements);
    }

    void openGame() override {
        gate.makeButtonsActive();
        popItemsIn();
        guide.blinkGameCharEyes();
        prompt();
        // Taken right after the first prompt, since each later prompt puts its own timer in
        // itemNameTimer.
        openingPrompt = itemNameTimer;
        turn.everyFrame([this] { step(); });
        lesson.showChrome();
    }

private:
    void buildItems() {
        ItemColours colours(kind, random);
        for (const Placement& placement : gameImagePositions[numImages]) {
            if (kind.id == "block") {
                colours.skip(4);
            }
            const Node image = colours.newItem(stage, gameGroup);
            placeHidden(image, placement, gameImageScale(numImages));
            gameImages.emplace_back(image, random);
        }
        // The items already have their places, so only the order changes. It must be settled
        // before popItemsIn, whose callbacks keep references to the entries.
        engine.randomizeTable(gameImages); // the order in which they pop in
    }

    void buildChoices(std::vector<int> numberOptions) {
        const auto numChoices = static_cast<int>(numberOptions.size());
        // This shuffle decides where each numeral stands: the size of gameChoices, 0 for the
        // first, is the index of the next free place.
        for (const int number : engine.randomizeTable(numberOptions)) {
            const Node image = newNumeral(stage, gameGroup, numeralSetOf(lesson.choice.character), number);
            placeHidden(image, gameChoicePositions[numChoices][gameChoices.size()],
                        (gameChoiceScale(numChoices) + numChoiceScale(number)) * numberImage(number).cScale);
            gameChoices.emplace_back(image, number, random);
        }
        // A second shuffle, so that the order of popping in and reading out tells nothing about
        // the places.
        engine.randomizeTable(gameChoices);
    }

    static void placeHidden(const Node& image, const Placement& placement, double scale) {
        image->moveTo(playOrigin + placement.at);
        image->rotation = placement.rotation;
        image->setScale(scale * placement.factor);
        image->alpha = 0;
    }

    void popItemsIn() {
        for (std::size_t place = 0; place < gameImages.size(); ++place) {
            CountedItem& entry = gameImages[place];
            popIn(entry.item.node, popInDelay(place), [this, &entry] {
                playPopUnlessTouched();
                // Listening starts with the pop, so an item that has not appeared yet cannot be
                // counted.
                onWantedTap(entry.item.node, [this, &entry] { return count(entry); });
                if (&entry == &gameImages.back()) {
                    turn.after(200ms, [this] { popChoicesIn(); });
                }
            });
        }
    }

    void popChoicesIn() {
        for (std::size_t place = 0; place < gameChoices.size(); ++place) {
            Choice& choice = gameChoices[place];
            popIn(choice.node, popInDelay(place), [this, &choice] {
                playPopUnlessTouched();
                onTap(choice.node, [this, &choice] { choose(choice); });
                if (&choice == &gameChoices.back()) {
                    // Only an untouched first turn reads the numerals out. The strip then starts
                    // to listen when the last one is named, so that a prompt does not talk over
                    // the reading.
                    lesson.currentGame() == 1 && !itemTouched ? readChoicesOut() : listenToStrip();
                }
            });
        }
    }

    void playPopUnlessTouched() {
        if (!itemTouched) {
            speaker.playPop();
        }
    }

    /// "Two, three, or ... four": each numeral pops again as it is named.
    void readChoicesOut() {
        constexpr Millis sequenceTime = 450ms;
        introPass = turn.sequence();
        for (const Choice& choice : gameChoices) {
            // With three numerals, the first is named at 1050 ms, the second at 1500, the "or"
            // comes at 1950 and the last numeral at 2350.
            const Millis wait = sequenceTime + (&choice == &gameChoices.front() ? 600ms : 0ms);
            const auto name = [this, &choice] { nameChoice(choice); };
            if (&choice == &gameChoices.back()) {
                introPass.after(wait, [this] { speaker.playVoice(random.oneIn(2) ? "orVO" : "orVO2"); })
                    .after(400ms, name);
            } else {
                introPass.after(wait, name);
            }
        }
    }

    void nameChoice(const Choice& choice) {
        popTrans = popIn(choice.node, 0ms, [this, &choice] {
            speaker.playPop();
            speaker.sayNumber(choice.number);
            if (&choice == &gameChoices.back()) {
                listenToStrip();
            }
        });
    }

    void stopReadingOut() {
        // The sequence holds the names still to come, the tween the swelling under way; during the
        // last name only the tween is left. When neither is pending, the strip has been or will be
        // set listening elsewhere, and nothing is done.
        if (introPass.pending() || popTrans.pending()) {
            introPass.cancel();
            popTrans.cancel();
            for (const Choice& choice : gameChoices) {
                // A pop cut off halfway would leave its numeral swollen.
                choice->setScale(choice.initScale);
            }
            // The callback of the last name, which would have done this, has been cancelled.
            listenToStrip();
        }
    }

    void listenToStrip() {
        onTap(instructionsBox, [this] { prompt(); });
    }

    void step() {
        for (CountedItem& entry : gameImages) {
            entry.step();
        }
        for (Choice& choice : gameChoices) {
            choice.bob();
            if (choice.isFloating) {
                // The small steps add up to a slow tilt: if frame goes up by one a step, it swings
                // about 3.2 degrees from end to end (2 x 0.04 x 40).
                choice->rotation += 0.04 * std::cos(choice.frame / 40.0);
            }
        }
        if (idleHint.isDue() && !isEndGame) {
            prompt();
        }
    }

    /// "How many ... apples", and at even odds "... are there", which is left out once the child is busy.
    void prompt() {
        idleHint.restart();
        question.begin();
        speaker.play("howMany", sAudio.gameInstructions1);
        // Drops what is left of an earlier prompt, whose item name would otherwise fall into this
        // one. The new name follows at 750 ms, and "are there" at 1650.
        itemNameTimer.cancel();
        itemNameTimer =
            turn.sequence()
                .after(
                    750ms,
                    [this] { question.sayKey(speaker.banks.gameSounds[kind.id], sAudio.gameInstructions2); })
                .after(900ms, [this, isLong = random.oneIn(2)] {
                    if (isLong && !itemTouched) {
                        speaker.play("areThere", sAudio.gameInstructions3);
                    }
                });
    }

    void askAgain() override { prompt(); }

    /// What every touch on an item or a numeral does first.
    void noteTouch() {
        hush();
        openingPrompt.cancel();
        question.cut();
        // Never set back within the turn: from here on, pops are silent, the numerals are not read
        // out and prompts stay short.
        itemTouched = true;
        idleHint.restart();
        guide.blinkGameCharEyes();
        stopReadingOut();
    }

    /// False for an item counted already, so that the touch may count one that lies behind it.
    bool count(CountedItem& entry) {
        // Tested before noteTouch, so touching a counted item does not break off a prompt.
        if (entry.isCounted()) {
            return false;
        }
        noteTouch();
        // The number follows the order of touching, not the place: the third item touched is named
        // and stamped 3, wherever it stands.
        speaker.sayNumber(++counted);
        entry.stamp(stage, lasting, kind, counted);
        lasting.after(50ms, [this, &entry] {
            effects.animator.animateStart(entry.item, springy);
            effects.animator.animateStart(entry.digit, springy);
        });
        return true;
    }

    void choose(Choice& choice) {
        noteTouch();
        // Compared with the total and not with counted, so the child may answer before touching
        // every item. A wrong numeral leaves the turn open.
        if (choice.number == numImages) {
            finish(choice);
        } else {
            speaker.playEffect("incorrect");
        }
    }

    /// The right numeral springs and flies to the middle: say the total, name the item, celebrate, award the
    /// star.
    void finish(Choice& answer) {
        endGame();
        itemNameTimer.cancel();
        // The bobbing stops and the scale is put back before the rest pose is taken, so that the
        // spring starts from a still numeral of its proper size.
        answer.isFloating = false;
        answer->setScale(answer.initScale); // it may still be swollen from a pop
        answer.takeRestPose();
        guide.changeGameCharFace(random.oneIn(2) ? Mood::happy : Mood::surprised);
        effects.animator.animateStart(answer, springy);
        speaker.sayNumber(numImages);
        speaker.playEffect("correct");
        for (const Choice& other : gameChoices) {
            if (&other != &answer) {
                lasting.tween(other.node, 700ms, Ease::outExpo).alpha(0);
            }
        }
        // Counted from the touch: the flight is set up at 400 ms, the total said again at 1300,
        // the item named at 2250, the celebration at 3550 and the award at 4550.
        turn.sequence()
            .after(400ms, [this, &answer] { flyToTheMiddle(answer.node); })
            .after(900ms, [this] { speaker.sayNumber(numImages); })
            .after(950ms, [this] { speaker.playEffect(speaker.banks.itemWord(kind.id, numImages)); })
            .after(1300ms, [this] { celebrate(); })
            .after(1000ms, [this] { lesson.award(); });
    }

    void flyToTheMiddle(const Node& answer) {
        const AnswerPose& pose = answerPoses[layout];
        // The sound leads the move by 60 ms. The numeral sets off 1060 ms after the touch and
        // arrives at 1360, just after the total is said again.
        turn.after(600ms, [this] { speaker.playEffect("corner"); });
        lasting.tween(answer, 300ms, Ease::inOutExpo)
            .delay(660ms)
            .position(pose.at)
            .rotation(0)
            .xScale(pose.xScale)
            .yScale(pose.yScale);
    }

    void celebrate() {
        // A copy, so that the digit moves just as its item does while only the item leaves a
        // trail.
        AnimationInfo withoutTrail = kind.animation;
        withoutTrail.particles = Trail::none;
        for (CountedItem& entry : gameImages) {
            effects.animator.animateStart(entry.item, kind.animation);
            effects.animator.animateStart(entry.digit, withoutTrail);
        }
        playRewardSounds(kind.sound, kind.soundTwo);
        reactAtRandom();
    }

    // The turn's own copy, which stays the same whatever the module's cursor does next.
    const ImageOption kind;
    const int numImages;
    int counted = 0;
    bool itemTouched = false; ///< or a numeral
    std::vector<CountedItem> gameImages;
    std::vector<Choice> gameChoices;
    Node instructionsBox;
    Timer itemNameTimer;
    Timer
        openingPrompt;  ///< the only one that any touch breaks off; later ones name the item until the answer
    Sequence introPass; ///< the reading out of the numerals
    Tween popTrans;     ///< the swelling of the one that is named
};

class TallyUp : public MinigameModule {
public:
    void beginLesson(Lesson&) override {
        game7CurImage.beginLesson();
        // The numbers drawn in one lesson have no bearing on the draws of the next.
        prevNumImagesSeven.clear();
    }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        Engine& engine = lesson.services.engine;
        // The list of earlier numbers belongs to the module, because a turn lives for one game
        // only.
        std::vector<int> numbers =
            drawNumbers(engine.random, lesson.stage, lesson.currentGame(), prevNumImagesSeven);
        return std::make_unique<TallyUpTurn>(lesson, game7CurImage.next(engine), std::move(numbers));
    }

private:
    ItemCursor<ImageOption> game7CurImage{game7ImageOptions};
    std::vector<int> prevNumImagesSeven;
};

} // namespace

std::unique_ptr<MinigameModule> newTallyUp() {
    return std::make_unique<TallyUp>();
}

} // namespace pemberlin
