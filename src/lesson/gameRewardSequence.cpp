/*
 * Plays the reward at the end of a lesson as a chain of timed steps, up to a tap on the large
 * gift. `dropGift`, `letLargeGiftFall`, `land` and `waitForTap` each lead to the next, and the tap
 * leads through `openGift` to `burstGift`, which shows the prize screen. The gift's shaping and
 * its touch listener belong to `untilOpened`, so that they can end at the tap while the timers and
 * tweens in `scope` run on.
 */
#include "lesson/gameRewardSequence.h"

#include <cmath>

namespace pemberlin {
namespace {

constexpr ByLayout<double> giftX{halfW + 85, halfW + 85, halfW + 115};
constexpr double startY = -500;
constexpr double bounceY = halfH - 10;

constexpr std::string_view wrappingPaper = "Images/Particles/giftParticle1.png";

constexpr auto giftBursts = std::to_array<Burst>({
    {.kind = ParticleKind::fireworksOffscreen,
     .image = "Images/Particles/starParticle.png",
     .size = {23, 23},
     .count = 15,
     .xSpeed = {-11, 11},
     .ySpeed = {-18, 1},
     .tint = Colour::from255(252, 234, 27)},
    {.kind = ParticleKind::giftBits,
     .image = wrappingPaper,
     .size = {90, 99},
     .count = 3,
     .xSpeed = {-12, 12},
     .ySpeed = {-19, -1},
     .distanceToGround = 1},
    {.kind = ParticleKind::giftBits,
     .image = wrappingPaper,
     .size = {114, 123},
     .count = 2,
     .xSpeed = {-13, 13},
     .ySpeed = {-20, -1},
     .distanceToGround = 2},
});

} // namespace

RewardSequence::RewardSequence(const LessonServices& services, CharacterController& guide,
                               Character currentChar, std::function<const GiftOption&()> winPrize,
                               Callback ended)
    : services(services), speaker(services.speaker), guide(guide), currentChar(currentChar),
      winPrize(std::move(winPrize)), ended(std::move(ended)), untilOpened(services.engine),
      scope(services.engine) {
    // The delays below all count from this moment, not from one another, so moving one step leaves
    // the others where they are.
    speaker.fade(sAudio.mGame1, 0, 1000ms);
    guide.changeGameCharFace(Mood::happy);
    speaker.play("dingDing", sAudio.gameGoodJob);

    scope.after(500ms, [this, &meter = services.meter] {
        speaker.play("ahh", sAudio.gameApplause);
        meter.startGiftPulse();
    });
    scope.after(1800ms, [this, &random = services.engine.random] {
        speaker.play(random.oneIn(2) ? "earnPrize" : "timeForSurprise", sAudio.gameReward);
    });
    scope.after(3500ms, [this] { speaker.play("drumroll", sAudio.gameDrumroll); });
    scope.after(timeUntilDrop, [this] { dropGift(); });
}

// The prize screen is there only once the gift has been opened, and has to be stopped separately
// from the two scopes here.
void RewardSequence::stop() {
    untilOpened.cancelAll();
    scope.cancelAll();
    if (prizeScreen) {
        prizeScreen->stop();
    }
}

void RewardSequence::dropGift() {
    services.effects.layer.raise();
    services.meter.hopGiftOff();
    scope.sequence().after(500ms, [this] { letLargeGiftFall(); }).after(600ms, [this] {
        speaker.play(StarMeter::hopAnim.sound, sAudio.gameReward2);
        guide.changeGameCharFace(Mood::surprised);
    });
}

void RewardSequence::letLargeGiftFall() {
    speaker.play("fall", sAudio.gameReward);
    const Size size = currentChar == Character::shark ? Size{222, 233} : Size{252, 264};
    meterGiftIconLarge = services.engine.stage.newImage(StarMeter::largeGiftImage, size,
                                                        {giftX[services.metrics.layout], startY});
    scope.tween(meterGiftIconLarge, 700ms, Ease::inExpo).y(bounceY).then([this] { land(); });
    // Runs beside the fall: the tween moves only `y`, and the shape is derived from it on every
    // frame.
    untilOpened.everyFrame([this] { shapeGift(); });

    scope.tween(services.backButton, 500ms, Ease::inExpo).alpha(0);
    scope.tween(services.meter.meterGroup(), 500ms, Ease::inExpo).alpha(0);
}

void RewardSequence::land() {
    // The last frame of the fall can leave the box a little stretched, so it gets its full size
    // back before the actor is made from it.
    meterGiftIconLarge->setScale(1);
    gift = AnimatedActor(meterGiftIconLarge);
    gift.bounceY = bounceY;
    services.effects.layer.raise();
    services.effects.animator.animateStart(gift, StarMeter::hopAnim);
    scope.after(StarMeter::hopAnim.duration + 100ms, [this] { waitForTap(); });
}

void RewardSequence::shapeGift() {
    DisplayObject& box = *meterGiftIconLarge;
    if (box.y < bounceY) { // thin and tall in the air, the more so the higher it is
        // The share of the fall that is done, from 0 at `startY` to 1 at `bounceY`. Halfway down
        // it is 0.5, which makes the box 0.6 wide and 1.1 tall; on landing both scales reach 1.
        const double fallen = std::abs(startY - box.y) / (bounceY - startY);
        box.xScale = 0.2 + 0.8 * fallen;
        box.yScale = 1.2 - 0.2 * fallen;
    } else if (!gift.isAnimating()) { // breathing would undo the squashes of its bounce
        // Breathing swings by 0.03 to either side of `initScale`, and takes about 157 frames for a
        // full breath.
        box.setScale(gift.initScale + 0.03 * std::sin(++frame / 25.0));
    }
}

void RewardSequence::waitForTap() {
    speaker.playEffect(speaker.anyOf("giftFallPrize"));
    // Starts the breathing again from the middle of its swing.
    frame = 0;
    untilOpened.onTouch(meterGiftIconLarge, [this](const Touch& touch) {
        if (services.gate.admits(touch)) {
            openGift();
        }
    });
    services.gate.makeButtonsActive();
}

void RewardSequence::openGift() {
    // Must come first: it removes the touch listener, so a second tap cannot win another prize,
    // and ends `shapeGift`, which would overwrite the scale tweens below.
    untilOpened.cancelAll();
    services.gate.makeButtonsInactive();
    // The sequence calls `winPrize` only here, so one that is stopped before the tap wins nothing.
    prizeScreen.emplace(services, guide, winPrize(), gift->position(), meterGiftIconLarge, ended);

    speaker.setVolume(sAudio.gameDrumroll, 0);
    speaker.play("drumFinish", sAudio.gameDrumFinish);
    scope.after(500ms, [this] { speaker.play("tada", sAudio.gameExtra2); });
    scope.after(1000ms, [this] { guide.changeGameCharFace(Mood::happy); });
    scope.after(2000ms, [this] { speaker.playEffect(services.engine.random.oneIn(2) ? "wow" : "whoa"); });

    // The box shrinks to 1/1.2 of its size, swells to 1.2 times, and bursts after about 150ms.
    scope.tween(gift.node, 50ms, Ease::outQuad).scale(gift.initScale / 1.2).then([this] {
        speaker.playEffect("corner");
        scope.tween(gift.node, 100ms, Ease::inQuad).scale(gift.initScale * 1.2).then([this] { burstGift(); });
    });
    // The guide goes to the front after the gift, and so stays before it.
    gift->toFront();
    guide.gameCharToFront();
}

void RewardSequence::burstGift() {
    if (!prizeScreen) {
        return;
    }
    scope.tween(gift.node, 200ms, Ease::outExpo).alpha(0).scale(gift.initScale * 2.5);
    speaker.playPop();
    // Each burst is copied, because the table is constant and the prize's position is known only
    // now.
    for (Burst burst : giftBursts) {
        burst.at = prizeScreen->prizePosition();
        services.effects.particles.newEmitter(burst);
    }
    services.effects.layer.raise();
    prizeScreen->show();
}

} // namespace pemberlin
