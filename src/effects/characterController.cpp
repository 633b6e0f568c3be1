/*
 * Slides a guide in, and only at the end of the slide starts the frame callback and the chain of
 * blinks. Two timers, one for happiness and one for the lean, both lead to `endMood`, which brings
 * back the normal pose, face and blinking. Tweens and the frame callback write to the same group,
 * so a fresh hop first cancels the pose tween. Callbacks and tweens go through `scope`, whose
 * `cancelAll` stops a guide before it is hidden, rebuilt or removed.
 */
#include "effects/characterController.h"

#include "core/speaker.h"
#include "engine/engine.h"

#include <cmath>

namespace pemberlin {
namespace {

constexpr Millis moodLength = 900ms;

// The lean of surprise, from the normal pose.
constexpr Point leanShift{-10, 10};
constexpr double leanRotation = -2;
constexpr double leanShrinking = 0.06;

// Heights of the puppet's bottom edge, the same on every screen.
constexpr double hopFloor = 435;
constexpr double highestTakeOff = 235;

constexpr double hopSpeed = 4;
constexpr int mostHops = 5;

/// How much further left a guide stands on the card strip. A wide screen has the room.
constexpr ByLayout<double> stripSteps{35, 35, 45};
/// The cat keeps clear of the bars with a shorter step, and at the longer one its face, the widest of the
/// three, would reach the screen's edge.
constexpr double catStripStep = 20;

} // namespace

CharacterController::CharacterController(Engine& engine, Speaker& speaker, const ScreenMetrics& metrics,
                                         ThoughtBubble& thoughtBubble, Character character)
    : random(engine.random), stage(engine.stage), speaker(speaker), thoughtBubble(thoughtBubble),
      design(designOf(character)), layout(design.layouts[metrics.layout]),
      waitingY(metrics.screenEdgeY + 400),
      stripStep(character == Character::cat ? catStripStep : stripSteps[metrics.layout]),
      normal(layout.normal), scope(engine) {}

void CharacterController::setupGameCharacter() {
    scope.cancelAll();
    puppet = Puppet(stage, design);
    group()->setScale(0.8);
    group()->moveTo({layout.waitingX, waitingY});
    frame = 0;
    lookInDirection.reset();
    gameCharToFront();
}

void CharacterController::showGameCharacter(Stance stance) {
    if (!group() || isShown) {
        return;
    }
    isShown = true;
    normal = layout.normal - Point{stance == Stance::strip ? stripStep : 0, 0};
    nextBlinkTimer.cancel();
    puppet.openEyes(false);
    scope.tween(group(), 800ms, Ease::inOutExpo).position(normal).scale(layout.origScale).then([this] {
        startLiving();
    });
}

void CharacterController::startLiving() {
    scope.everyFrame([this] { animateGameCharacter(); });
    scope.after(2000ms, [this] { blinkGameCharEyes(); });
    changeGameCharFace(Mood::normal);
}

void CharacterController::hideGameCharacter() {
    isShown = false;
    // Comes before the drop, which it would otherwise cancel too. `jumping` may stay set;
    // `startLiving` clears it through the normal mood.
    scope.cancelAll();
    scope.tween(group(), 100ms, Ease::inOutExpo).y(waitingY);
}

void CharacterController::removeGameCharacter() {
    scope.cancelAll();
    thoughtBubble.remove();
    puppet.group.reset();
}

void CharacterController::gameCharToFront() {
    group()->toFront();
    thoughtBubble.thoughtGroup()->toFront();
}

void CharacterController::changeGameCharFace(Mood mood) {
    if (!group()) {
        return;
    }
    // Set before the switch, because `openEyes` reads it.
    state = mood;
    switch (mood) {
    case Mood::normal: beNormal(); break;
    case Mood::happy: beHappy(true); break;
    case Mood::wiggle: beHappy(false); break;
    case Mood::surprised: beSurprised(); break;
    }
}

void CharacterController::beNormal() {
    openEyes();
    liftBrow(PuppetPart::leftBrow, 0);
    liftBrow(PuppetPart::rightBrow, 0).rotation(0);
    stopJumping();
}

void CharacterController::beHappy(bool mayRock) {
    puppet.closeEyes();
    puppet.look(Look::straight);
    liftBrow(PuppetPart::leftBrow, design.happyLeftBrowLift);
    liftBrow(PuppetPart::rightBrow, design.happyRightBrowLift).rotation(design.happyRightBrowRotation);
    // A blink under way would open the eyes in the middle of the mood, so both timers wait until
    // `endMood` resumes them.
    nextBlinkTimer.pause();
    reopenTimer.pause();

    // Read before the lean's timer is cancelled below. A guide that leans, or stands lower than y
    // 235, starts without gravity; `jump` brings it in once the figure is above the floor.
    isTakingOff = leanTimer.pending() || group()->y > highestTakeOff;
    leanTimer.cancel();

    // A guide that is happy already goes on as it is, only for longer.
    if (!happyTimer.pending()) {
        poseTween.cancel();
        hopStyle = mayRock && random.oneIn(2) ? HopStyle::rock : HopStyle::hop;
        ySpeed = -hopSpeed;
    }
    happyTimer.cancel();
    happyTimer = scope.after(moodLength, [this] { endMood(); });
    jumping = true;
    hops = 0;
    speaker.play("catPurr", sAudio.gameChar2);
}

void CharacterController::beSurprised() {
    openEyes();
    liftBrow(PuppetPart::leftBrow, 0);
    liftBrow(PuppetPart::rightBrow, 12);
    // Otherwise the end of the happy mood would cut the lean short.
    happyTimer.cancel();

    if (!leanTimer.pending()) {
        poseTween.cancel();
        poseTween = scope.tween(group(), 400ms, Ease::outExpo)
                        .position(normal + leanShift)
                        .rotation(leanRotation)
                        .scale(layout.origScale - leanShrinking);
    }
    leanTimer.cancel();
    leanTimer = scope.after(moodLength, [this] { endMood(); });
    stopJumping();
    blinkGameCharEyes(Look::right);
}

void CharacterController::endMood() {
    // Hops leave scale, rotation and height wherever they stopped, so the whole pose is tweened
    // back.
    poseTween =
        scope.tween(group(), 800ms, Ease::outExpo).position(normal).rotation(0).scale(layout.origScale);
    changeGameCharFace(Mood::normal);
    nextBlinkTimer.resume();
    reopenTimer.resume();
}

void CharacterController::stopJumping() {
    jumping = false;
    ySpeed = hopSpeed;
}

void CharacterController::openEyes() {
    // With the design's flag set, surprise passes true and the other moods false; with it clear,
    // it is the other way round.
    puppet.openEyes((state == Mood::surprised) == design.underLidsShowSurprise);
}

// Measures from the brow's rest height, so repeated lifts do not add up and a lift of 0 brings it
// back.
Tween CharacterController::liftBrow(PuppetPart brow, double lift) {
    return scope.tween(puppet[brow], 400ms, Ease::outExpo).y(puppet.restOf(brow).y - lift);
}

void CharacterController::blinkGameCharEyes(std::optional<Look> look) {
    if (!group()) {
        return;
    }
    if (look) {
        lookInDirection = look;
    }
    if (lookInDirection == puppet.looks()) {
        lookInDirection.reset();
        return;
    }
    // A blink asked for from outside replaces the one that was due, so there is one chain of
    // blinks and not two.
    reopenTimer.cancel();
    nextBlinkTimer.cancel();
    puppet.closeEyes();
    reopenTimer = scope.after(Millis(random.between(140, 240)), [this] { openGameCharEyes(); });
}

void CharacterController::openGameCharEyes() {
    if (!lookInDirection) {
        lookInDirection = random.oneIn(2) ? Look::right : Look::straight;
    }
    puppet.look(*lookInDirection);
    lookInDirection.reset();
    openEyes();
    nextBlinkTimer = scope.after(Millis(random.between(1000, 10000)), [this] { blinkGameCharEyes(); });
}

void CharacterController::animateGameCharacter() {
    thoughtBubble.breathe(frame);
    puppet.breathe(++frame);
    if (jumping && hops < mostHops) {
        jump();
    } else {
        // The small shifts add up: over some 188 frames the figure sinks by about 2 units and
        // comes back.
        group()->y += 0.033 * std::sin(frame / 30.0);
    }
}

void CharacterController::jump() {
    DisplayObject& figure = *group();
    if (hopStyle == HopStyle::rock) {
        // Leaves y alone, so no landing is counted and the rocking lasts until the mood ends.
        figure.rotation += std::sin(frame / 3.0);
    } else {
        figure.y += ySpeed;
        if (ySpeed < 0) {
            // Stretched as it leaves the ground, squashed towards the top.
            const double stretch = ySpeed > -3 ? -0.005 : 0.005;
            figure.xScale -= stretch;
            figure.yScale += stretch;
        }
    }

    // Most guides stand below the floor, and rise at an even speed until they are through it.
    if (isTakingOff) {
        // From y 460 at speed -4, six steps lead to 436 and the seventh to 432, which ends the
        // take-off; gravity sets in one step later.
        isTakingOff = figure.y >= hopFloor;
    } else {
        // Pull, then 1% drag: -4 becomes -3.465, then about -2.94, where the stretching turns into
        // squashing.
        ySpeed = (ySpeed + 0.5) * 0.99;
    }
    if (figure.y > hopFloor && !isTakingOff) {
        // The pull has just raised the speed above the last move, so the next step carries the
        // figure back over the floor and a landing counts once.
        ySpeed = -ySpeed;
        ++hops;
    }
}

} // namespace pemberlin
