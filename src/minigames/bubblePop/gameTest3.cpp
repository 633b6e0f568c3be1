/*
 * Runs the turns of Bubble Pop. The module at the end deals each turn a container kind, an item
 * kind and a shuffled set of counts, and the turn builds one container for each count. Taps go to
 * choose(), which compares the container's count with the answer; a wrong one only shrinks for a
 * moment, while the right one passes through pop(), countOut() and count() until the star is
 * awarded. Timers lead from one step to the next, so their delays must fit together.
 */
#include "minigames/bubblePop/gameTest3.h"

#include "minigames/bubblePop/container.h"
#include "minigames/bubblePop/layout.h"
#include "minigames/bubblePop/rules.h"
#include "minigames/common/bubbleNumeral.h"
#include "minigames/common/countedItem.h"
#include "minigames/common/itemCursor.h"
#include "minigames/common/numerals.h"

namespace pemberlin {
namespace {

using namespace bubblePop;

constexpr Millis timeBetweenCounts = 700ms;

class BubblePopTurn : public MinigameTurn {
public:
    BubblePopTurn(Lesson& lesson, const BubbleOption& container, const ImageOption& kind, int numImagesAnswer,
                  std::span<const int> numOptions)
        : MinigameTurn(lesson), container(container), kind(kind), numImagesAnswer(numImagesAnswer),
          bubbleNumber(lesson.services, numImagesAnswer) {
        buildContainers(numOptions);
        touchAreas = newBubbleTouchAreas();
        if (container.id == ContainerKind::cloud) {
            effects.layer.explosionsGroup()->toBack();
            lesson.backdrop.sendSkyToBack();
        }
        placeGameGroup(groupPlacements);
    }

    void openGame() override {
        speaker.playEffect(container.flySound);
        // `timerPopVO` holds first this delay and then the rest of the prompt, so one cancel stops
        // it at any point. Left alone, the question comes at 900 ms, the numeral at 1500, the
        // number's word at 2100 and the item's at 3000.
        timerPopVO = turn.after(900ms, [this] { prompt(); });
        groupStartTimer = turn.after(1500ms, [this] {
            gameGroup->toFront();
            bubbleNumber.popIn();
        });

        for (Container& group : gameGroups) {
            // The handlers keep references into `gameGroups`, so the vector may not grow or shrink
            // once they are set.
            onTap(group.group, [this, &group] { choose(group); });
        }
        // These three lie over each other. Each shuts input for a step, so that only one of them answers.
        onTap(touchAreas.promptStrip, [this] {
            gate.closeFor(turn, 1ms);
            repeatPrompt();
        });
        onTap(touchAreas.bubble, [this] { sayAnswer(); });
        onTap(bubbleNumber.node(), [this] { sayAnswer(); });
        motion = turn.everyFrame([this] { step(); });
        showChromeThenOpenInput();
    }

private:
    void buildContainers(std::span<const int> numOptions) {
        const auto& berths = layout == LayoutClass::tablet ? tabletContainers : phoneContainers;
        const auto numGroups = static_cast<int>(numOptions.size());
        ItemColours colours(kind, random);
        for (int i = 0; i < numGroups; ++i) {
            // The last container gets the full spread: of three soap bubbles, the first flies in
            // for 30 + 100 / 3, about 63 steps, the second for about 97 and the third for 130.
            const Container::Berth berth{playOrigin + berths.places[numGroups][i], berths.scaleOf(numGroups),
                                         (i + 1.0) / numGroups};
            gameGroups.emplace_back(engine, gameGroup, container, colours, numOptions[i], berth);
        }
    }

    void step() {
        for (Container& group : gameGroups) {
            group.step();
        }
        bubbleNumber.bob();
        if (idleHint.isDue()) {
            repeatPrompt();
        }
    }

    void prompt() {
        question.begin();
        // A lone container leaves nothing to choose between, so "which" is kept for two or more.
        const bool asksWhich = random.oneIn(2) && gameGroups.size() > 1;
        speaker.play(asksWhich ? container.whichHas : container.popTheOneWith, sAudio.gameInstructions1);
        timerPopVO = turn.sequence()
                         .after(1200ms,
                                [this] {
                                    question.sayKey(speaker.banks.numSounds[numImagesAnswer],
                                                    sAudio.gameInstructions2);
                                })
                         .after(900ms, [this] { speaker.play(itemWord(), sAudio.gameInstructions3); });
    }

    void cutPrompt() {
        // Both calls are needed: stopping the voice alone would leave the parts still to come, and
        // they would be spoken over whatever follows.
        timerPopVO.cancel();
        speaker.stopPrompts();
    }

    void repeatPrompt() {
        // A prompt asked for by a tap also puts off the next one that step() would give.
        idleHint.restart();
        cutPrompt();
        prompt();
    }

    void askAgain() override { repeatPrompt(); }

    void sayAnswer() {
        gate.closeFor(turn, 1ms);
        cutPrompt();
        question.cut();
        speaker.sayNumber(numImagesAnswer);
    }

    void choose(Container& chosen) {
        timerPopVO.cancel();
        hush();
        question.cut();
        guide.blinkGameCharEyes();
        idleHint.restart();
        if (chosen.count() == numImagesAnswer) {
            pop(chosen);
            return;
        }
        speaker.playEffect("incorrect");
        // Both scales are reckoned from `initScale`, not from the scale of the moment, so quick
        // repeated taps cannot shrink it further and further: from 1 it goes to 0.6 and back to 1.
        lasting.tween(chosen.group, 100ms, Ease::inExpo).scale(chosen.initScale - 0.4);
        lasting.tween(chosen.group, 100ms, Ease::outExpo).delay(100ms).scale(chosen.initScale);
    }

    // The right answer: the container bursts, its items line up and are counted, and the star follows.

    void pop(Container& chosen) {
        endGame();
        // step() would go on placing the group and bobbing the items while they are lined up, and
        // the idle hint could repeat a question that has been answered.
        motion.cancel();
        // The child may answer within the first 1500 ms, and the numeral must not pop in after
        // that.
        groupStartTimer.cancel();
        playPopSound();

        const double swollen = chosen.initScale + 0.4;
        const Ease fading = container.id == ContainerKind::cloud ? Ease::outQuart : Ease::inExpo;
        // The picture lies in the group, which swells as well, so the two scales multiply: with an
        // `initScale` of 1 both reach 1.4, and the picture has grown to 1.96 when it is gone.
        lasting.tween(chosen.skin.node, 100ms, fading).alpha(0).scale(swollen);
        turn.tween(chosen.group, 100ms, Ease::inExpo).scale(swollen).then([this, &chosen] {
            // The burst is sized by the swollen scale, so that is read before the group shrinks
            // back.
            burst(chosen.group->contentPosition(), chosen.group->xScale);
            lasting.tween(chosen.group, 100ms, Ease::outExpo).scale(chosen.initScale);
        });
        for (const Container& other : gameGroups) {
            if (&other != &chosen) {
                lasting.tween(other.group, 100ms, Ease::inExpo).alpha(0);
            }
        }
        bubbleNumber.popOut(300ms);
        // By then the group has swelled and settled again, 100 ms each way, so takeOutItems()
        // finds it at its resting scale.
        turn.after(300ms, [this, &chosen] { countOut(chosen); });
    }

    void playPopSound() {
        switch (container.id) {
        case ContainerKind::bubble: speaker.playPop(); break;
        case ContainerKind::balloon: speaker.playEffect("balloonPop"); break;
        case ContainerKind::cloud: speaker.playEffect("poof"); break;
        }
    }

    void burst(Point centre, double scale) {
        switch (container.id) {
        case ContainerKind::bubble:
            effects.layer.raise();
            scatter(10, centre, [this, scale] {
                // One draw for both sides keeps the drops taller than wide: at a scale of 1.4 they
                // run from 4.2 by 14 to 21 by 30.8.
                const int extra = random.between(-6, 6);
                return Burst{.kind = ParticleKind::splash,
                             .image = "Images/Particles/bubble.png",
                             .size = {(9 + extra) * scale, (16 + extra) * scale},
                             .xSpeed = {-9, 9},
                             .ySpeed = {-12, -1}};
            });
            break;
        case ContainerKind::balloon:
            effects.layer.raise();
            effects.particles.newEmitter({.kind = ParticleKind::fireworksOffscreen,
                                          .image = "Images/Particles/confettiParticle.png",
                                          .size = {60, 60},
                                          .count = 9,
                                          .at = centre - Point{0, 6},
                                          .xSpeed = {-6, 6},
                                          .ySpeed = {-14, 6}});
            break;
        case ContainerKind::cloud: // its puffs sink behind the scenery
            // The order sets the depth: the game group goes behind the puffs, and the sky behind
            // both.
            effects.layer.explosionsGroup()->toBack();
            gameGroup->toBack();
            lesson.backdrop.sendSkyToBack();
            scatter(8, centre, [this, scale] {
                const double side = random.between(15, 55) * scale;
                return Burst{.kind = ParticleKind::sloMoExplode2,
                             .image = "Images/popCloud.png",
                             .size = {side, side},
                             .xSpeed = {-3.5, 3.5},
                             .ySpeed = {-6.5, -1},
                             .distanceToGround = 384};
            });
            break;
        }
    }

    /// One particle now and one in each of the next steps, from anywhere along a diagonal through `centre`.
    void scatter(int count, Point centre, const std::function<Burst()>& newParticle) {
        // It holds its own copy of `newParticle`, since the timer calls it after scatter() has
        // returned.
        const auto emit = [this, centre, newParticle] {
            Burst particle = newParticle();
            const double aside = random.between(-40, 40);
            particle.at = centre + Point{aside, aside};
            effects.particles.newEmitter(particle);
        };
        emit();
        lasting.every(stepLength, emit, count - 1);
    }

    void countOut(const Container& chosen) {
        takeOutItems(chosen);
        speaker.playEffect("corner");

        const auto& lineUp = layout == LayoutClass::tablet ? tabletCount : phoneCount;
        const double scale = lineUp.scaleOf(numImagesAnswer);
        const bool isWideTen = layout == LayoutClass::wide && numImagesAnswer == 10;
        const std::span<const Point> places = isWideTen ? wideCountOfTen : lineUp.places[numImagesAnswer];
        for (int number = 1; number <= numImagesAnswer; ++number) {
            const Node& item = chosen.items.at(number - 1).node;
            lasting.tween(item, 300ms, Ease::inOutExpo)
                .delay(Millis(random.between(0, 100)))
                .position(playOrigin + places[number - 1])
                .scale(scale);
            // The items are in place after 400 ms at most, a late start of 100 and a move of 300,
            // so the first swelling, at 700 ms and a step, does not fight the move over the scale.
            // The third item swells at 2100 ms and a step, and is counted 100 ms later.
            turn.tween(item, 100ms, Ease::inExpo)
                .delay(stepLength + number * timeBetweenCounts)
                .scale(1.3 * scale)
                .then([this, item, number, scale] { count(item, number, scale); });
        }
    }

    /// Moves the items from their container into the game group; on the screen they stay as they are.
    void takeOutItems(const Container& chosen) {
        // Taken before the game group moves, as that would shift the container too.
        // contentToLocal() then works with the new place: if the group went 50 to the right at
        // full scale, an item's x becomes 50 less, and on the screen it stays put.
        const Transform containerToStage = chosen.group->toStage();
        if (layout != LayoutClass::tablet) { // the line-up needs the room, even where no meter shows
            gameGroup->moveTo(groupPlacements[layout].at);
        }
        for (const Floater& item : chosen.items) {
            item->moveTo(gameGroup->contentToLocal(containerToStage.apply(item->position())));
            // Outside the container its scale no longer applies, so it is multiplied in: 0.5 in a
            // container at 0.8 becomes 0.4.
            item->setScale(item->xScale * chosen.group->xScale);
            gameGroup->insert(item.node);
        }
    }

    void count(const Node& item, int number, double scale) {
        speaker.playEffect(speaker.banks.numSounds[number]);
        const DigitSize size = kind.id == "smallHeart" ? stampDigits.times(0.875) : stampDigits;
        const Node digit = newDigits(stage, gameGroup, number, size);
        digit->moveTo(stampPlace(item, kind));
        digit->rotation = item->rotation;
        digit->setScale(scale + 0.2);
        lasting.tween(digit, 50ms, Ease::outExpo).scale(scale);
        item->tint = countedGrey;
        lasting.tween(item, 100ms, Ease::outExpo).scale(scale);

        // The last item alone sets off the ending: the name comes 700 ms later, on the next beat
        // of the count, and the star 1000 ms after that.
        if (number == numImagesAnswer) {
            turn.sequence().after(timeBetweenCounts, [this] { nameItems(); }).after(1000ms, [this] {
                lesson.award();
            });
        }
    }

    void nameItems() {
        speaker.playEffect(itemWord());
        guide.changeGameCharFace(random.oneIn(2) ? Mood::happy : Mood::surprised);
    }

    Sound itemWord() const { return speaker.banks.itemWord(kind.id, numImagesAnswer); }

    // A copy, so the turn does not depend on the module's table. The containers keep a pointer to
    // it, so it must stay declared ahead of `gameGroups` and outlive them.
    const BubbleOption container;
    const ImageOption kind;
    const int numImagesAnswer;
    std::vector<Container> gameGroups;
    BubbleNumeral bubbleNumber;
    BubbleTouchAreas touchAreas;
    Timer timerPopVO;
    Timer groupStartTimer;
    Listener motion;
};

class BubblePop : public MinigameModule {
public:
    void beginLesson(Lesson& lesson) override {
        containers = game3BubbleOptions;
        lesson.services.engine.randomizeTable(containers);
        game3CurBubble = 0;
        game3CurImage.beginLesson();
    }

    std::unique_ptr<Turn> loadGame(Lesson& lesson) override {
        Engine& engine = lesson.services.engine;
        // Moves on before it reads, so a lesson starts with the kind at index 1, then 2, then 0:
        // all three come up before one returns.
        game3CurBubble = (game3CurBubble + 1) % containers.size();
        std::vector<int> numOptions =
            drawCounts(engine.random, lesson.stage, lesson.currentGame(), prevBubbleAnswer);
        // Read before the shuffle, for drawCounts() puts the answer first, and afterwards its
        // place no longer tells it from the rest.
        const int answer = numOptions.front();
        engine.randomizeTable(numOptions);
        return std::make_unique<BubblePopTurn>(lesson, containers.at(game3CurBubble),
                                               game3CurImage.next(engine), answer, numOptions);
    }

private:
    std::array<BubbleOption, game3BubbleOptions.size()> containers = game3BubbleOptions;
    std::size_t game3CurBubble = 0;
    ItemCursor<ImageOption> game3CurImage{game3ImageOptions};
    // beginLesson() does not empty it, so it carries over to the next lesson for as long as the
    // module lives.
    std::vector<int> prevBubbleAnswer;
};

} // namespace

std::unique_ptr<MinigameModule> newBubblePop() {
    return std::make_unique<BubblePop>();
}

} // namespace pemberlin
