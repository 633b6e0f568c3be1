/*
 * Sets up a turn's group, effects layer and touch listeners, and takes them down again. Work is
 * split between scopes by how long it must live: `turn` ends at the close, `taps` already at the
 * answer, and `lasting` runs on until destruction, so fades and settling objects finish. Touches
 * pass through the input gate before they reach a game's action. An answer goes through `endGame`,
 * which the close calls as well, so a turn that is closed unanswered ends in the same state.
 */
#include "minigames/common/minigameTurn.h"

#include "minigames/common/bubbleNumeral.h"
#include "minigames/common/pop.h"

namespace pemberlin {
namespace {

constexpr std::array<std::string_view, 4> randomRewardSounds{"partyHorn", "cartoon", "getCoin", "gatorWow"};

} // namespace

MinigameTurn::MinigameTurn(Lesson& lesson, EffectsLife effectsLife)
    : lesson(lesson), engine(lesson.services.engine), stage(engine.stage), random(engine.random),
      speaker(lesson.services.speaker), gate(lesson.services.gate), effects(lesson.services.effects),
      guide(lesson.guide), layout(lesson.services.metrics.layout), gameGroup(stage.newGroup()), turn(engine),
      taps(engine), lasting(engine), question(engine, speaker, *this), effectsLife(effectsLife) {
    if (effectsLife == EffectsLife::turn) {
        effects.layer.renew();
    } else {
        effects.layer.ensure();
        // A layer kept from an earlier turn would lie under the game group that was just made.
        effects.layer.raise();
    }
}

MinigameTurn::~MinigameTurn() {
    // With `EffectsLife::lesson` the layer is left standing for the next turn to take over.
    if (effectsLife == EffectsLife::turn) {
        effects.layer.destroy();
    }
}

void MinigameTurn::callHideGame() {
    // Runs in `lasting`, so that cancelling `turn` cannot stop the fade halfway.
    lasting.tween(gameGroup, turnFadeTime, Ease::outExpo).alpha(0);
}

void MinigameTurn::closeGame() {
    // Goes first, so that nothing still waiting in `turn`, such as the opening of the input gate,
    // happens during the fade.
    turn.cancelAll();
    endGame();
    lasting.tween(gameGroup, turnFadeTime, Ease::outExpo).alpha(0);
}

void MinigameTurn::placeGameGroup(const ByLayout<GroupPlacement>& placements) {
    const GroupPlacement& placement = placements[layout];
    gameGroup->setScale(placement.scale);
    // `yWithoutMeter` is the same as `at.y` unless a game's table sets it, so many groups need not
    // move.
    gameGroup->moveTo({placement.at.x, lesson.allPrizesUnlocked ? placement.yWithoutMeter : placement.at.y});
}

Node MinigameTurn::newTouchArea(const Node& group, Size size, Point at) {
    return stage.newImage(group, "Images/UI/playButtonTouch.png", size, at);
}

Listener MinigameTurn::onTap(const Node& target, Callback action) {
    // The analyzer loses a callable that a std::function keeps on the heap once it is moved on; the leak
    // checker of the test build sees that nothing leaks.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    return onWantedTap(target, [action = std::move(action)] {
        action();
        return true;
    });
}

Listener MinigameTurn::onWantedTap(const Node& target, std::function<bool()> action) {
    if (isEndGame) { // as for an object whose pop-in ends after the answer
        return {};
    }
    return taps.onTouch(target, [this, action = std::move(action)](const Touch& touch) {
        // The order counts: while the gate refuses a touch, `action` does not run at all. True
        // keeps the touch here. With `tapsGoOn` the action still runs, but the result is false and
        // the touch goes on.
        return gate.admits(touch) && action() && !tapsGoOn;
    });
}

MinigameTurn::BubbleTouchAreas MinigameTurn::newBubbleTouchAreas() {
    const Point bubble = BubbleNumeral::placeOn(layout);
    BubbleTouchAreas areas{newTouchArea(gameGroup, BubbleNumeral::touchBoxSize, bubble),
                           newTouchArea(gameGroup, BubbleNumeral::promptStripSize, {bubble.x, halfH})};
    // It was made after the bubble's area and would otherwise lie over it and over the rest of the
    // group.
    areas.promptStrip->toBack();
    return areas;
}

Node MinigameTurn::newPromptStripBehindAll() {
    Node strip =
        newTouchArea(stage.root(), BubbleNumeral::promptStripSize, {BubbleNumeral::placeOn(layout).x, halfH});
    strip->toBack();
    return strip;
}

void MinigameTurn::showChromeThenOpenInput() {
    lesson.showChrome();
    // Waits in `turn`, so a close during the fade-in also cancels the opening.
    gate.openAfter(turn, turnFadeTime);
}

Tween MinigameTurn::popIn(const Node& object, Millis delay, Callback atTop, double swell) {
    // The rest scale is read now, so a second pop on a swollen object would make that its rest: at
    // 1.2 with a swell of 0.4 it grows to 1.6 and settles at 1.2. Settling runs in `lasting`, so
    // an object caught at its top by the close still shrinks back.
    return Pop{object->yScale, swell, delay, std::move(atTop)}.start(object, turn, lasting);
}

void MinigameTurn::hush() {
    speaker.stopPrompts();
    speaker.stopVoices();
    speaker.stopEffects();
}

void MinigameTurn::endGame() {
    // Stays set, so that `onWantedTap` gives an empty listener to objects that arrive later;
    // cancelling `taps` ends only the listeners that exist by now.
    isEndGame = true;
    taps.cancelAll();
    question.settle();
}

void MinigameTurn::playRewardSounds(std::string_view sound, std::string_view soundTwo) {
    // Each sound has a channel of its own, so the second does not take the place of the first.
    speaker.play(sound, sAudio.gameReward);
    speaker.play(soundTwo, sAudio.gameReward2);
}

void MinigameTurn::playRandomRewardSound() {
    speaker.play(random.pick(randomRewardSounds), sAudio.gameReward);
}

void MinigameTurn::burstBubbles(Point at) {
    speaker.playEffect("bubblesSmallSound");
    effects.particles.newEmitter({.kind = ParticleKind::bubbles,
                                  .image = "Images/Particles/sharkBubble.png",
                                  .size = {48, 48},
                                  .count = 8,
                                  .at = at,
                                  .xSpeed = {-3, 3},
                                  .ySpeed = {-2, 4}});
}

void MinigameTurn::reactAtRandom() {
    switch (random.between(1, 3)) {
    case 1: guide.blinkGameCharEyes(); break;
    case 2: guide.changeGameCharFace(Mood::surprised); break;
    default: guide.changeGameCharFace(Mood::wiggle); break;
    }
}

} // namespace pemberlin
