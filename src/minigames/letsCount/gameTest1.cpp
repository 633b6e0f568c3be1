/*
 * Lays out a number of items of one kind, has the child touch them in whatever order, and gives
 * each the next number of the count. The module picks the kind and the number for a turn and
 * remembers earlier picks; the turn does the rest. A single counter drives the spoken number, the
 * digit stamped on the item and the numeral in the thought bubble, and reaching the total starts a
 * timed ending that leads to the award. Prompts can be repeated until then, and a counted touch
 * cuts them short.
 */
#include "minigames/letsCount/gameTest1.h"

#include "minigames/common/bubbleNumeral.h"
#include "minigames/common/countedItem.h"
#include "minigames/common/itemCursor.h"
#include "minigames/letsCount/content.h"
#include "minigames/letsCount/layout.h"

#include <deque>

namespace pemberlin {
namespace {

using namespace letsCount;

// `counted` runs from 0 to numImages, and bubbleNumbers holds the numeral n at index n - 1. The
// ending depends on there being exactly numImages items, since it starts only when the two counts
// meet.
class LetsCountTurn : public MinigameTurn {
public:
    LetsCountTurn(Lesson& lesson, const ImageOption& kind, int numImages)
        : MinigameTurn(lesson), kind(kind), numImages(numImages) {
        buildItems();
        for (int number = 1; number <= numImages; ++number) {
            bubbleNumbers.emplace_back(lesson.services, number);
        }
        touchAreas = newBubbleTouchAreas();
        placeGameGroup(groupPlacements);
    }

    void openGame() override {
        for (std::size_t place = 0; place < gameImages.size(); ++place) {
            // The callbacks below keep references into gameImages, so the vector must not grow,
            // shrink or be shuffled from here on. The shuffle in buildItems is done by then.
            CountedItem& entry = gameImages[place];
            popIn(entry.item.node, popInDelay(place), [this, &entry] {
                speaker.playPop();
                // The touch is hooked up from the callback of popIn, so an item that has yet to
                // appear cannot be counted.
                onWantedTap(entry.item.node, [this, &entry] { return count(entry); });
            });
        }
        guide.blinkGameCharEyes();
        prompt();

        onTap(touchAreas.promptStrip, [this] { prompt(); });
        sayCountAtTouch(touchAreas.bubble);
        for (const BubbleNumeral& numeral : bubbleNumbers) {
            sayCountAtTouch(numeral.node());
        }
        turn.everyFrame([this] { step(); });
        showChromeThenOpenInput();
    }

private:
    void buildItems() {
        ItemColours colours(kind, random);
        for (const Placement& placement : gameImagePositions[numImages]) {
            const Node image = colours.newItem(stage, gameGroup);
            image->setScale(gameImageScale(numImages, layout).draw(random));
            image->moveTo(playOrigin + placement.at);
            // A rotation of 0 in the table counts as given and stays 0. Only an empty one is
            // drawn.
            image->rotation = placement.rotation ? *placement.rotation : random.between(-5, 5);
            image->alpha = 0;
            gameImages.emplace_back(image, random);
        }
        engine.randomizeTable(gameImages); // the order in which they pop in
    }

    void step() {
        for (CountedItem& entry : gameImages) {
            entry.step();
        }
        for (BubbleNumeral& numeral : bubbleNumbers) {
            numeral.bob();
        }
        if (idleHint.isDue() && !isEndGame) {
            prompt();
        }
    }

    void prompt() {
        idleHint.restart();
        question.begin();
        // A word left over from the last prompt would otherwise sound over the new lead-in, which
        // plays on another channel.
        speaker.stop(sAudio.gameInstructions2);
        // A single item is announced with "countThe" every time; two or more get either phrase at
        // even odds.
        speaker.play(random.oneIn(2) && numImages > 1 ? "howMany" : "countThe", sAudio.gameInstructions1);
        // Without this, a second prompt within 750ms would leave two timers running and the item
        // would be named twice.
        itemNameVOTimer.cancel();
        itemNameVOTimer =
            turn.after(750ms, [this] { question.sayKey(itemWord(), sAudio.gameInstructions2); });
    }

    void askAgain() override { prompt(); }

    /// The numeral, its box and the prompt strip lie over each other. The touch goes no further than the
    /// first of them, so that the count is said once, and alone.
    void sayCountAtTouch(const Node& target) {
        taps.onTouch(target, [this](const Touch& touch) {
            if (!gate.admits(touch)) {
                // False lets the touch travel on to whatever lies behind. Past this check it is
                // used up, even when nothing has been counted and nothing is said.
                return false;
            }
            idleHint.restart();
            if (counted > 0) {
                speaker.sayNumber(counted);
            }
            return true;
        });
    }

    /// False for an item counted already, so that the touch may count one that lies behind it.
    bool count(CountedItem& entry) {
        if (entry.isCounted()) {
            return false;
        }
        // Raised before it is used, so that the first item is given 1.
        ++counted;
        idleHint.restart();
        // The prompt may still have its item word to come, and that word would fall into the
        // spoken number.
        itemNameVOTimer.cancel();
        hush();
        question.cut();
        guide.blinkGameCharEyes();

        speaker.sayNumber(counted);
        // The tenth stamp is offset by -1 in x; the others sit at 0.
        entry.stamp(stage, lasting, kind, counted, {counted == 10 ? -1.0 : 0.0, 0});
        effects.animator.animateStart(entry.item, springy);
        effects.animator.animateStart(entry.digit, springy);
        showCountInBubble();

        // This comes after the bubble is brought up to date, because finish takes the last numeral
        // away and expects it to be the one showing.
        if (counted == numImages) {
            finish();
        }
        return true;
    }

    void showCountInBubble() {
        if (counted == 1) {
            bubbleNumbers.front().popIn();
        } else {
            // At a count of 3 this hides the 2 at index 1 and shows the 3 at index 2. The first
            // count has no predecessor to hide, so it pops in instead.
            bubbleNumbers.at(counted - 2).hide();
            bubbleNumbers.at(counted - 1).show();
        }
    }

    /// The last item is counted: say the total, name the item, celebrate, award the star.
    void finish() {
        endGame();
        bubbleNumbers.back().popOut(1000ms);
        // Each delay counts from the step before: the total is said at 1000ms, the word at 1550ms,
        // the celebration starts at 2850ms and the award comes at 3850ms.
        turn.sequence()
            .after(1000ms, [this] { sayTotal(); })
            .after(550ms, [this] { speaker.playEffect(itemWord()); })
            .after(1300ms, [this] { celebrate(); })
            .after(1000ms, [this] { lesson.award(); });
    }

    void sayTotal() {
        guide.blinkGameCharEyes();
        guide.changeGameCharFace(random.oneIn(3) ? Mood::happy : Mood::surprised);
        speaker.play(speaker.banks.numSounds[numImages], speaker.gameButtonCurr());
    }

    void celebrate() {
        playRewardSounds(kind.sound, kind.soundTwo);
        if (random.oneIn(2)) {
            guide.blinkGameCharEyes();
        } else {
            guide.changeGameCharFace(Mood::surprised);
        }
        for (CountedItem& entry : gameImages) {
            effects.animator.animateStart(entry.item, kind.animation);
            // The digit gets the same animation as its item, so that the two move alike.
            effects.animator.animateStart(entry.digit, kind.animation);
        }
    }

    Sound itemWord() const { return speaker.banks.itemWord(kind.id, numImages); }

    // Held by value, so the turn does not depend on the cursor that supplied it.
    const ImageOption kind;
    const int numImages;
    int counted = 0;
    std::vector<CountedItem> gameImages;
    // A deque leaves its elements in place as it grows, and does not ask that they can be moved.
    std::deque<BubbleNumeral> bubbleNumbers;
    BubbleTouchAreas touchAreas;
    Timer itemNameVOTimer;
};

// Outlives the single turns and holds what must carry over between them. A new lesson resets the
// cursor over the kinds, but leaves the record of earlier numbers as it is.
class LetsCount : public MinigameModule {
public:
    void beginLesson(Lesson&) override { game1CurImage.beginLesson(); }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        Engine& engine = lesson.services.engine;
        const std::optional<int> rung = ladder.rungFor(lesson.stage, lesson.currentGame());
        // A rung becomes a range of one number, so the draw has no choice left.
        const int numImages =
            drawWithoutRepeat(engine.random, rung ? Range{*rung} : oneToTen, prevNumImagesOne);
        return std::make_unique<LetsCountTurn>(lesson, game1CurImage.next(engine), numImages);
    }

private:
    ItemCursor<ImageOption> game1CurImage{game1ImageOptions};
    std::vector<int> prevNumImagesOne;
};

} // namespace

std::unique_ptr<MinigameModule> newLetsCount() {
    return std::make_unique<LetsCount>();
}

} // namespace pemberlin
