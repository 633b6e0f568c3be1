/*
 * Runs one number through rounds that repeat until the turn is answered. `showNumber` ends the
 * last round, takes a spot and starts either the timed `peekOut` or a ride on the aquarium's fish
 * or bubble; both lead to `moveOnAfter`, which calls `showNumber` again. Timers and tweens belong
 * to `round`, so `stop` can end whatever is under way. `sendBack` keeps the cycle going, while
 * `sendAway`, `standFound` and `fadeOut` break it.
 */
#include "minigames/peekABoo/peekNumber.h"

#include "minigames/common/numerals.h"

namespace pemberlin::peekABoo {
namespace {

constexpr double hiddenScale = 0.1;
constexpr Millis slideTime = 500ms;
constexpr Millis rideFadeTime = 400ms;

/// Between the end of one round and the start of the next.
constexpr Millis pause = 10ms;

/// Somewhat larger than the largest number at any spot.
constexpr Size touchBoxSize{72, 72};

constexpr AnimationInfo hopAnim{Animation::hop, Trail::none, 900ms};

constexpr AnimationInfo wiggleAbout(Point anchor) {
    return {.id = Animation::shake, .duration = 600ms, .anchor = anchor};
}

// Each channel moves by at most 7/255 a step and lands exactly on its goal. From 240 down to 24, a
// channel needs 31 steps.
Colour stepTowards(Colour from, Colour to) {
    const auto step = [](double level, double goal) {
        constexpr double stride = 7 / 255.0;
        return std::clamp(goal, level - stride, level + stride);
    };
    return {step(from.r, to.r), step(from.g, to.g), step(from.b, to.b)};
}

} // namespace

PeekNumber::PeekNumber(Hideout& hideout, int id, std::size_t index)
    : hideout(hideout), aquarium(hideout.aquarium), speaker(hideout.services.speaker),
      animator(hideout.services.effects.animator), id(id), index(index),
      image(newNumeral(hideout.services.engine.stage, aquarium.group(), NumeralSet::aquarium, id)),
      actor(image), box(hideout.services.engine.stage.newRect(hideout.gameGroup, touchBoxSize)),
      round(hideout.services.engine) {
    image->alpha = 0;
    box->alpha = 0;
}

void PeekNumber::showNumber() {
    stop();
    sentBack = false;
    takeNextSpot();

    const PeekSpot& here = spot();
    actor.initAnchor = here.anchor;
    // The box turns about the same anchor as the image, so `step` need only copy position and
    // rotation to keep it over the number.
    for (const Node& object : {Node(image), box}) {
        object->setAnchor(here.anchor.x, here.anchor.y);
    }
    image->tint = here.color;
    image->alpha = 1;
    aquarium.layerNumber(image, here.layer, index);
    if (!here.isRide()) {
        peekOut();
        return;
    }

    image->setScale(peekScale());
    image->rotation = here.rotationPeek;
    setTouchable(here.kind == SpotKind::bubbleRide); // a fish's rider, once it comes into view
    if (here.kind == SpotKind::fishRide) {
        aquarium.boardFish(image, here.peek, [this] {
            // After `sendBack` the fish still carries the fading number and may take it out of
            // sight. A second `moveOnAfter` would then cut the wait of 410 ms short.
            if (!sentBack) { // or it is about to move on anyway
                moveOnAfter(pause);
            }
        });
    } else {
        image->x = spotOrigin.x + here.peek.x;
        aquarium.boardBubble(image, [this] { leaveRide(); });
    }
}

void PeekNumber::sendBack() {
    sentBack = true;
    // A bubble popped here never reports its arrival, so `leaveRide` has to be called below.
    if (spot().kind == SpotKind::bubbleRide) {
        aquarium.popRideBubble();
    }
    if (spot().isRide()) {
        leaveRide();
    } else {
        stop();
        slideBack();
        moveOnAfter(slideTime + pause);
    }
}

void PeekNumber::sendAway() {
    stop();
    if (spot().isRide()) {
        round.tween(image, rideFadeTime).alpha(0);
    } else {
        // At its hidden place the number is still opaque, so it is made invisible once it gets
        // there.
        slideBack().then([this] { image->alpha = 0; });
    }
}

void PeekNumber::standFound() {
    stop();
    image->rotation = 0;
    // Moves the position to the image's centre, so that the new anchor does not make the picture
    // jump. With anchor 0.85, width 100 and scale 0.3, x changes by -10.5. The sum needs the
    // rotation already at 0 and the old anchor still set.
    image->x += (0.5 - image->anchorX) * image->width * image->xScale;
    image->y += (0.5 - image->anchorY) * image->height * image->yScale;
    image->setAnchor(0.5, 0.5);
    actor.initAnchor.reset();
    hideout.gameGroup->insert(image);
}

void PeekNumber::presentItself() {
    startColorTransitions = true;
    round.tween(image, 300ms, Ease::inOutExpo).position(foundPlace).scale(numberImage(id).cScale);
}

void PeekNumber::fadeOut() {
    stop();
    round.tween(image, turnFadeTime, Ease::outExpo).alpha(0);
}

void PeekNumber::step() {
    if (startColorTransitions) {
        image->tint = stepTowards(image->tint, foundColour);
    }
    box->moveTo(image->position());
    box->rotation = image->rotation;
    // Without the check on `sentBack`, a number that fades on its fish would become touchable
    // again.
    if (aquarium.carries(image) && !sentBack) {
        setTouchable(aquarium.showsWhole(image));
    }
}

double PeekNumber::peekScale() const {
    return numberImage(id).cScale * spot().scale;
}

void PeekNumber::takeNextSpot() {
    // Its own spot still counts as taken.
    const SpotChoice choice =
        chooseSpot(hideout.services.engine.random, hideout.takenNumPos, aquarium.isFishWaiting());
    if (choice.startsFish) {
        aquarium.startFish();
    }
    // The old spot is given up only after the choice; on the first round there is none.
    if (currentPos) {
        hideout.takenNumPos.reset(*currentPos);
    }
    hideout.takenNumPos.set(choice.spot);
    currentPos = choice.spot;
}

// The delays all count from the start of the round: the slide ends at 500 ms and makes the number
// touchable, the show comes at 1500, the way back begins at 4500, and the next round starts at
// 5010.
void PeekNumber::peekOut() {
    image->moveTo(spotOrigin + spot().hidden);
    image->rotation = 0;
    image->setScale(hiddenScale);
    round.tween(image, slideTime, Ease::inExpo)
        .position(spotOrigin + spot().peek)
        .rotation(spot().rotationPeek)
        .scale(peekScale())
        .then([this] { setTouchable(true); });

    round.after(200ms, [this] {
        for (const std::optional<Scenery>& row : spot().animOtherItems) {
            if (row) {
                aquarium.rustle(*row);
            }
        }
    });
    round.after(300ms, [this] { speaker.playVoice(speaker.anyOf(isAsked() ? "peek" : "incorrectPeek")); });
    round.after(1500ms, [this] { showOff(); });
    round.after(4500ms, [this] {
        slideBack().scale(hiddenScale);
        moveOnAfter(slideTime + pause);
    });
}

void PeekNumber::showOff() {
    actor.takeRestPose();
    if (spot().kind == SpotKind::wiggle) {
        animator.animateStart(actor, wiggleAbout(spot().anchor));
        speaker.playEffect(speaker.anyOf(isAsked() ? "wiggle" : "incorrectWiggle"));
    } else {
        animator.animateStart(actor, hopAnim);
        speaker.playEffect(speaker.anyOf(isAsked() ? "hop" : "incorrectHop"));
    }
}

/// It is carried on while it fades.
void PeekNumber::leaveRide() {
    round.tween(image, rideFadeTime).alpha(0);
    moveOnAfter(rideFadeTime + pause);
}

/// Nothing moves it any more, and it stays just as it is.
void PeekNumber::stop() {
    round.cancelAll();
    setTouchable(false);
    aquarium.alight(image);
    // The rest pose is taken before the animation is reset, so that the reset keeps the present
    // pose and not an earlier one.
    actor.takeRestPose();
    animator.resetItemAnim(actor);
}

// Returns the tween so that callers can add to it: `peekOut` shrinks the number as well,
// `sendAway` hides it at the end.
Tween PeekNumber::slideBack() {
    return round.tween(image, slideTime, Ease::inExpo).position(spotOrigin + spot().hidden).rotation(0);
}

void PeekNumber::moveOnAfter(Millis delay) {
    setTouchable(false);
    round.after(delay, [this] { showNumber(); });
}

} // namespace pemberlin::peekABoo
