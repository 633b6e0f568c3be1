/*
 * Runs a turn in which loose items are dragged into a container until the asked number is in.
 * `Drag` reports to `pickUpAt` and `drop`, and `drop` either lands the item or sends it flying
 * back. The turn can end by a landing, a tap, a lapsed timer or one item too many, and each way
 * leads through `endGame` to `basketReward`, which awards the star. The module at the end outlives
 * the turns and keeps the history from which the next task and item are drawn.
 */
#include "minigames/pickEmUp/gameTest4.h"

#include "minigames/common/bubbleNumeral.h"
#include "minigames/common/drag.h"
#include "minigames/common/itemCursor.h"
#include "minigames/pickEmUp/basket.h"
#include "minigames/pickEmUp/rules.h"

#include <ranges>

namespace pemberlin {
namespace {

using namespace pickEmUp;

struct Item : Floater {
    using Floater::Floater;

    bool inBasket = false;
    Tween flight;
};

class PickEmUpTurn : public MinigameTurn {
public:
    PickEmUpTurn(Lesson& lesson, Task task, const ItemKind& itemKind)
        : MinigameTurn(lesson), task(task), kind(itemKind.image),
          basketOption(chooseBasket(random, itemKind)), gameImages(buildItems()),
          bubbleNumeral(lesson.services, task.numRequiredImages),
          basket(lesson.services, gameGroup, basketOption, task.numImages),
          drag(lesson.services, dragDrift[layout]) {
        tapsGoOn = true;
        touchAreas = newBubbleTouchAreas();
        placeGameGroup(groupPlacements);
    }

    void openGame() override {
        const auto pop = [this] { speaker.playPop(); };
        for (std::size_t place = 0; place < gameImages.size(); ++place) {
            popIn(gameImages[place].node, popInDelay(place), pop);
        }
        popIn(basket.group(), popInDelay(gameImages.size() - 1) + 300ms, pop);
        basket.group()->setScale(0.01); // unlike the items, it grows from nothing

        guide.blinkGameCharEyes();
        // The first game gets the long question, later ones get it half of the time.
        const bool isAsked = lesson.currentGame() == 1 || random.oneIn(2);
        const Wording wording =
            isAsked ? Wording{"canYouDrag", 750ms, basketOption.toTheAsked} : shortWording();
        prompt(wording, [this] { basket.spring(); });
        // Timed to appear as the number is spoken.
        turn.after(wording.leadInTime, [this] { bubbleNumeral.popIn(); });

        listen();
        turn.everyFrame([this] { step(); });
        showChromeThenOpenInput();
    }

    void closeGame() override {
        basket.comeToRest();
        MinigameTurn::closeGame();
    }

private:
    struct Wording {
        std::string_view leadIn;
        // From the start of the lead-in to the number, so it has to suit the length of that
        // recording.
        Millis leadInTime;
        std::string_view ending;
    };

    std::vector<Item> buildItems() {
        std::vector<Item> items;
        ItemColours colours(kind, random);
        for (const StartSpot& spot : gameImagePositions(task.numImages, layout)) {
            const Node image = colours.newItem(stage, gameGroup);
            // This table counts from index 0, so five items read row 4, while the spots above are
            // looked up by the number itself.
            image->setScale(gameImageScale.at(task.numImages - 1)[layout].draw(random));
            image->moveTo(itemsOrigin + Point{spot.dx, static_cast<double>(spot.dy.draw(random))});
            image->rotation = spot.rotation;
            image->alpha = 0;
            items.emplace_back(image, random);
        }
        engine.randomizeTable(items); // the order in which they pop in
        return items;
    }

    /// The taps shut the gate for a moment, so that the same touch does not go on to start a drag.
    void listen() {
        // `held` is emptied before `drop` runs, so from then on the item is known only by the
        // reference passed along. `drag.pickUp` is called only with `held` set, which is why it
        // can be dereferenced here.
        drag.listen(taps, {.began = [this](Point finger) { pickUpAt(finger); },
                           .dropped = [this] { drop(*std::exchange(held, nullptr)); },
                           .touched = [this] { idleHint.restart(); }});
        taps.onTouch(basket.touchBox(), [this](const Touch& touch) {
            // The box reaches up over the lowest items, which must still be picked up by any part.
            if (gate.admits(touch) && looseItemAt(touch.point()) == nullptr) {
                basketTouched();
            }
        });
        onTap(touchAreas.bubble, [this] { bubbleTouched(); });
        onTap(bubbleNumeral.node(), [this] { bubbleTouched(); });
        onTap(touchAreas.promptStrip, [this] {
            gate.closeFor(turn, 1ms);
            repeatInstructions();
        });
    }

    void step() {
        for (Item& item : gameImages) {
            item.bob();
        }
        bubbleNumeral.bob();
        drag.follow();
        if (idleHint.isDue() && !drag.isHolding() && !isEndGame) {
            repeatInstructions();
        }
    }

    // The prompt.

    Wording shortWording() const { return {"drag", 650ms, basketOption.toThe}; }

    /// "Drag, three, socks, to the hamper." Once an item has landed it stops after the number. `flourish`
    /// follows the last word.
    void prompt(
        const Wording& wording, const Callback& flourish = [] {}) {
        question.begin();
        speaker.play(wording.leadIn, sAudio.gameInstructions1);
        const auto nameItems = [this, ending = wording.ending, flourish] {
            // Read when the number has been said, not when the prompt began, so an item that lands
            // meanwhile still shortens the sentence.
            if (basket.count() == 0) {
                unlessTouched([this] { speaker.play(itemWord(), sAudio.gameInstructions3); })();
                turn.after(750ms,
                           unlessTouched([this, ending] { speaker.play(ending, sAudio.gameInstructions1); }));
                turn.after(1000ms, unlessTouched(flourish));
            }
        };
        // A number still waiting from an earlier prompt must go, since `repeatInstructions` clears
        // the flag that would have kept it silent, and it would be heard twice. With a lead-in of
        // 750 ms the number comes at 750, the item at 1500, the ending at 2250 and the flourish at
        // 2500.
        timerNumVO.cancel();
        timerNumVO =
            turn.sequence()
                .after(wording.leadInTime,
                       unlessTouched([this] { question.sayKey(numberWord(), sAudio.gameInstructions2); }))
                .after(750ms, nameItems);
    }

    /// A child who has set to work is not talked over.
    Callback unlessTouched(Callback action) {
        // The flag is looked at when the action falls due, so a touch also silences words that
        // were scheduled before it.
        return [this, action = std::move(action)] {
            if (!itemStartTouched) {
                action();
            }
        };
    }

    void repeatInstructions() {
        idleHint.restart();
        // Must come before the prompt, or everything after its lead-in would stay silent. The next
        // touch counts as a first touch again.
        itemStartTouched = false;
        prompt(shortWording());
    }

    void askAgain() override { repeatInstructions(); }
    bool mayAsk() const override { return !drag.isHolding(); }

    // Taps.

    void basketTouched() {
        if (!endsAtTap()) {
            // `endsAtTap` has shut the gate, so a tap that does not end the turn has to open it
            // again.
            gate.openAfter(turn, 0ms);
            if (basket.count() == 0) {
                repeatInstructions();
            }
        }
    }

    void bubbleTouched() {
        if (!endsAtTap()) {
            gate.openAfter(turn, 10ms);
            speaker.playVoice(numberWord());
        }
    }

    /// Shuts the gate. With the asked number in, the tap says that the child is done.
    bool endsAtTap() {
        gate.makeButtonsInactive();
        if (isAskedNumberIn()) {
            endTurn();
        }
        // Tells whether the turn is over, not whether this tap ended it. A tap that comes after
        // the end therefore leaves the gate shut too.
        return isEndGame;
    }

    // The drag.

    Item* looseItemAt(Point finger) {
        for (Item& item : gameImages | std::views::reverse) {
            if (!item.inBasket && Drag::isOn(item.node, finger)) {
                return &item;
            }
        }
        return nullptr;
    }

    void pickUpAt(Point finger) {
        if (!itemStartTouched) {
            basket.comeToRest(); // the first touch cuts the container's greeting short
            question.cut();
        }
        // Set even if the finger met no item: any touch that gets here stops the prompt.
        itemStartTouched = true;
        held = looseItemAt(finger);
        if (held != nullptr) {
            held->isFloating = false;
            // An item caught on its way back would otherwise be pulled from the finger by its own
            // flight.
            held->flight.cancel();
            // The turn must not end while an item is held. Nothing is lost if the asked number is
            // already in: dropped outside, the item starts the timer anew once it is back; dropped
            // inside, it ends the turn.
            checkTimer.cancel();
            basket.makeRoomFor(held->node);
            drag.pickUp(held->node, finger);
            guide.blinkGameCharEyes();
        }
    }

    void drop(Item& item) {
        if (!basket.catches(item->position())) {
            flyBack(item).then([this, &item] {
                item.isFloating = true;
                // Another item may have been picked up during the 300 ms flight. Its own drop then
                // decides how the turn goes on.
                if (isAskedNumberIn() && !drag.isHolding()) {
                    endTurnAfter(checkTimeNum);
                }
            });
        } else if (isAskedNumberIn()) { // one too many
            // Closes the game before the flight, so nothing more can be picked up, and then calls
            // `basketReward` itself, because `endTurn` does nothing once the game has ended. With
            // three asked for, the fourth item flies back and the count stays at three.
            endGame();
            flyBack(item).then([this] { basketReward(); });
        } else {
            land(item);
        }
    }

    Tween flyBack(Item& item) {
        // Kept in the item so that `pickUpAt` can cancel it.
        return item.flight = turn.tween(item.node, 300ms, Ease::outExpo).position(item.initPosition());
    }

    void land(Item& item) {
        item.inBasket = true;
        basket.land(item.node);
        speaker.sayNumber(basket.count());
        // Tested first, because without spare items both conditions hold and there is nothing left
        // to reach for. With five items and three asked for, the third landing instead leaves 700
        // ms in which to take another.
        if (basket.count() == task.numImages) {
            endTurn();
        } else if (isAskedNumberIn()) {
            endTurnAfter(200ms + checkTimeNum);
        }
    }

    // The end.

    bool isAskedNumberIn() const { return basket.count() == task.numRequiredImages; }

    void endTurnAfter(Millis grace) {
        // Only one countdown may run, so a new one replaces the old.
        checkTimer.cancel();
        checkTimer = turn.after(grace, [this] { endTurn(); });
    }

    void endTurn() {
        // A tap and the timer can both ask for the end; only the first may bring the reward.
        if (!isEndGame) {
            endGame();
            basketReward();
        }
    }

    /// The container leaps up: say the number, name the item, celebrate, award the star.
    void basketReward() {
        bubbleNumeral.popOut(1000ms);
        // Each wait counts from the step before: leap at 1000 ms, number at 1700, item at 2250,
        // celebration at 3550, star at 4550. The leap itself takes 400 ms, so it is over before
        // the number is said.
        turn.sequence()
            .after(1000ms, [this] { jump(); })
            .after(700ms, [this] { sayTotal(); })
            .after(550ms, [this] { speaker.play(itemWord(), sAudio.gameInstructions3); })
            .after(1300ms, [this] { celebrate(); })
            .after(1000ms, [this] { lesson.award(); });
    }

    void jump() {
        for (const Item& item : gameImages) {
            // The spare items fade; those in the container leap with it.
            if (!item.inBasket) {
                lasting.tween(item.node, 500ms, Ease::outExpo).alpha(0);
            }
        }
        guide.changeGameCharFace(Mood::surprised);
        basket.jump(turn);
    }

    void sayTotal() {
        guide.blinkGameCharEyes();
        speaker.play(numberWord(), speaker.gameButtonCurr());
    }

    void celebrate() {
        playRewardSounds(kind.sound, kind.soundTwo);
        reactAtRandom();
        basket.celebrate(kind.animation);
    }

    Sound numberWord() const { return speaker.banks.numSounds[task.numRequiredImages]; }
    Sound itemWord() const { return speaker.banks.itemWord(kind.id, task.numRequiredImages); }

    // Members are built in this order, whatever the constructor's list says. `buildItems` reads
    // `task` and `kind`, and `basket` needs `basketOption`, so those must stay above.
    const Task task;
    const ImageOption kind;
    const BasketOption& basketOption;
    std::vector<Item> gameImages;
    BubbleNumeral bubbleNumeral;
    Basket basket;
    BubbleTouchAreas touchAreas;

    Drag drag;
    // Points into `gameImages`, as do the callbacks of `flyBack`, so that list must not grow,
    // shrink or be reordered once the turn is built.
    Item* held = nullptr;
    bool itemStartTouched = false;
    Timer timerNumVO;
    Timer checkTimer;
};

class PickEmUp : public MinigameModule {
public:
    void beginLesson(Lesson&) override {
        // Both histories start afresh with a lesson, but last from turn to turn within it.
        game4CurImage.beginLesson();
        prevNumImagesFour.clear();
    }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        Engine& engine = lesson.services.engine;
        const Task task = chooseTask(engine.random, lesson.stage, lesson.currentGame(), prevNumImagesFour);
        return std::make_unique<PickEmUpTurn>(lesson, task, game4CurImage.next(engine));
    }

private:
    ItemCursor<ItemKind> game4CurImage{game4ImageOptions};
    std::vector<int> prevNumImagesFour;
};

} // namespace

std::unique_ptr<MinigameModule> newPickEmUp() {
    return std::make_unique<PickEmUp>();
}

} // namespace pemberlin
