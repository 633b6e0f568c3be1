/*
 * Moves a numeral, and its slot picture if it has one, between the poses fixed in its plan. All
 * tweens belong to one scope, which stop clears while it also halts the bobbing; lift, putDown and
 * snapIntoSlot call it first and so start from wherever the numeral is. The bobbing comes back
 * when a blast lands or the numeral is put down.
 */
#include "minigames/puzzleFun/piece.h"

#include "minigames/common/numerals.h"

namespace pemberlin::puzzleFun {
namespace {

Node hiddenAt(const Pose& pose, Node object) {
    object->moveTo(pose.at);
    object->rotation = pose.rotation;
    object->setScale(pose.scale);
    object->alpha = 0;
    return object;
}

Tween toPose(const Tween& tween, const Pose& pose) {
    return tween.position(pose.at).rotation(pose.rotation).scale(pose.scale);
}

} // namespace

Piece::Piece(Lesson& lesson, const Node& gameGroup, const PiecePlan& plan, const Pose& start)
    : random(lesson.services.engine.random), plan(plan), motion(lesson.services.engine) {
    Stage& stage = lesson.services.engine.stage;
    // A distractor leaves slotImage empty, which the other methods test for.
    if (plan.slot) {
        const std::string picture = "Images/slot" + std::to_string(plan.number) + ".png";
        slotImage = hiddenAt(*plan.slot, stage.newImage(gameGroup, picture, slotNumber(plan.number).size));
    }
    const NumeralSet set = numeralSetOf(lesson.choice.character);
    floater = Floater(hiddenAt(start, newNumeral(stage, gameGroup, set, plan.number)), random);
    floater.isFloating = false;
}

// The numeral's own position must lie within the slot's bounds; touching edges are not enough.
bool Piece::isOverItsSlot() const {
    return slot() && slot()->contentBounds().contains(numeral()->contentPosition());
}

// Uses the scatter pose and not the present one, because a numeral being let go still has its
// lifted size. A box of 100 by 200 at scale 0.5 and a quarter turn gives 100 by 50.
Size Piece::restingSize() const {
    const Box own = numeral()->localBounds();
    const Pose& rest = plan.scattered;
    const Box turned = Transform::placing({}, rest.rotation, rest.scale, rest.scale)
                           .apply(Box::around({}, {own.width(), own.height()}));
    return {turned.width(), turned.height()};
}

void Piece::blast() {
    numeral()->toFront();
    if (slot()) {
        motion.tween(slot(), 400ms, Ease::inExpo).alpha(1);
    }
    const Millis wait(random.between(1, 500));
    // Counted from the blast, not from the end of the wait: with a wait of 300 and an arrival of
    // 1200, the flight takes 900 ms.
    const Millis arrival(random.between(1100, 1400));
    // A full turn looks the same, but the tween must now unwind it, which makes the spin.
    numeral()->rotation += 360;
    toPose(motion.tween(numeral(), arrival - wait, Ease::inOutQuad), plan.scattered).delay(wait).then([this] {
        floater.takeRestPose();
        floater.isFloating = true;
    });
}

void Piece::lift(double distractorScale) {
    stop();
    numeral()->toFront();
    const Tween growth = motion.tween(numeral(), 400ms, Ease::outExpo);
    if (plan.slot) {
        growth.scale(plan.slot->scale).rotation(plan.slot->rotation);
    } else {
        growth.scale(distractorScale);
    }
}

void Piece::putDown(Point at) {
    stop();
    // The height is left to the bobbing, which gets its new middle here; only x is tweened.
    floater.initY = at.y;
    floater.isFloating = true;
    motion.tween(numeral(), 400ms, Ease::outExpo)
        .x(at.x)
        .scale(plan.scattered.scale)
        .rotation(plan.scattered.rotation);
}

// Does not call stop, which would cut off the move that putDown has just begun.
void Piece::pop() {
    motion.tween(numeral(), 50ms, Ease::inExpo).scale(popScale());
    motion.tween(numeral(), 50ms, Ease::outExpo).delay(50ms).scale(plan.scattered.scale);
}

void Piece::snapIntoSlot() {
    if (!plan.slot) {
        return; // a distractor has nowhere to snap to
    }
    stop();
    inSlot = true;
    const Pose& home = *plan.slot;
    // Home by 50 ms, swollen by 100, back to the slot's scale by 150. The slot picture, raised
    // above the numeral, fades during the swelling.
    toPose(motion.tween(numeral(), 50ms, Ease::inExpo), home);
    motion.tween(numeral(), 50ms, Ease::inExpo).delay(50ms).scale(popScale());
    motion.tween(numeral(), 50ms, Ease::outExpo).delay(100ms).scale(home.scale);
    slot()->toFront();
    motion.tween(slot(), 50ms, Ease::outExpo).delay(50ms).alpha(0);
}

void Piece::celebrate(ActorAnimator& animator) {
    floater.takeRestPose();
    animator.animateStart(floater, random.pick(game5RewardAnim));
}

void Piece::stop() {
    motion.cancelAll();
    floater.isFloating = false;
}

} // namespace pemberlin::puzzleFun
