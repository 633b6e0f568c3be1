/*
 * Takes the toy through its show: it appears with the starburst, waits for a touch or a timeout,
 * plays its animation and sounds, and shrinks as the starburst closes and reports the end.
 * `waiting` holds just the two triggers of playPrize and `scope` the rest, so the first trigger
 * can cancel the other without halting the frame steps.
 */
#include "lesson/prizeScreen.h"

namespace pemberlin {

PrizeScreen::PrizeScreen(const LessonServices& services, CharacterController& guide, const GiftOption& prize,
                         Point centre, Node gift, Callback ended)
    : services(services), guide(guide), prize(prize), gift(std::move(gift)), ended(std::move(ended)),
      starburst(services.engine, Starburst::Setting::prizeScreen, services.engine.stage.root(), centre),
      giftRewardIcon(services.engine.stage.newImage(prize.prizePath(), prize.prizeSize(),
                                                    centre + prize.starburstOffset)),
      waiting(services.engine), scope(services.engine) {
    giftRewardIcon->rotation = prize.rotation;
    toy = AnimatedActor(giftRewardIcon);
    toy->alpha = 0;
    toy->setScale(0.01);
}

void PrizeScreen::show() {
    scope.everyFrame([this] { step(); });
    scope.tween(toy.node, 10ms, Ease::inExpo).scale(1).alpha(1);
    starburst.open();
    scope.after(300ms, [this] { waitForTap(); });
}

void PrizeScreen::stop() {
    waiting.cancelAll();
    scope.cancelAll();
}

// Runs each frame, and the order of the calls is the stacking order: the gift over the toy, and
// the effects layer over both.
void PrizeScreen::step() {
    starburst.step(toy);
    toy->toFront();
    gift->toFront();
    services.effects.layer.raise();
}

void PrizeScreen::waitForTap() {
    // A touch that the gate turns down leaves both triggers armed.
    waiting.onTouch(services.bgSky, [this](const Touch& touch) {
        if (services.gate.admits(touch)) {
            playPrize();
        }
    });
    // Without a touch, the toy plays 300 + 2565 = 2865 ms after show.
    waiting.after(2565ms, [this] { playPrize(); });
    services.gate.makeButtonsActive();
}

void PrizeScreen::playPrize() {
    waiting.cancelAll();
    services.gate.makeButtonsInactive();
    services.speaker.stopVoices();
    services.speaker.stopEffects();
    guide.changeGameCharFace(Mood::surprised);

    scope.after(0ms, [this] {
        services.effects.animator.animateStart(toy, prize.animation);
        services.speaker.playEffect(prize.sound);
        services.speaker.playEffect(prize.soundTwo);
    });
    scope.after(prize.animation.duration, [this] { shrinkAway(); });
}

void PrizeScreen::shrinkAway() {
    if (prize.animation.id != Animation::disappear) {
        scope.tween(toy.node, 600ms, Ease::inExpo).alpha(0).scale(0.01);
    }
    // The guard ties `ended` to `scope`, so that stop keeps it from being called even while the
    // starburst is closing. This runs for `disappear` too, which skips only the shrinking.
    starburst.close(scope.guard(ended));
}

} // namespace pemberlin
