/*
 * Builds the pictures of a row and moves them and the choices about with short tweens. A place
 * stacks its item on its silhouette and keeps both at alpha 0 until someone shows them. A choice
 * goes from lift to either land, which hands the gap over to the row's own item, or flyBack, which
 * sends it home. For the finished row, squash comes first and hop undoes the anchor it leaves
 * behind.
 */
#include "minigames/whatsMissing/pieces.h"

#include "minigames/common/numerals.h"

namespace pemberlin::whatsMissing {
namespace {

Node newPicture(Stage& stage, const Node& group, const SequenceImageOption& kind, std::string_view ending) {
    return stage.newImage(group, "Images/sequence" + std::string(kind.id).append(ending), kind.size);
}

} // namespace

// Members initialise in the order in which the header declares them. The picture and the numeral
// are both built inside the group, so it must stay first.
NumberedItem::NumberedItem(Stage& stage, const Node& gameGroup, const SequenceImageOption& kind, int number,
                           const Pose& pose)
    : group(stage.newGroup(gameGroup)), picture(newPicture(stage, group, kind, ".png")),
      numeral(newDigits(stage, group, number, stampDigits)) {
    numeral->moveTo(kind.numOffset);
    numeral->setScale(kind.numScale);
    numeral->tintAll(kind.numColor);
    group->anchorChildren = true;
    group->alpha = 0;
    pose.applyTo(group);
}

Place::Place(Stage& stage, const Node& gameGroup, const SequenceImageOption& kind, int number,
             const Pose& pose)
    : number(number), pose(pose), slot(newPicture(stage, gameGroup, kind, "Slot.png")),
      item(stage, gameGroup, kind, number, pose), numColor(kind.numColor) {
    slot->alpha = 0;
    pose.applyTo(slot);
    // A shift relative to the offset that the item's constructor has just set, so it has to come
    // after it.
    if (number == 10) {
        item.numeral->x -= 1;
    }
}

// The slot's own bounds are carried into its parent's coordinates, the same ones the pose is given
// in.
bool Place::covers(Point at) const {
    return slot->toParent().apply(slot->localBounds()).contains(at);
}

void Place::whiten() const {
    item.picture->brightness = 1;
    item.numeral->tintAll(numColorWhiteBG);
}

// Each call takes off 0.1, so a white picture needs about ten. The clamp at 0 makes further calls
// harmless.
void Place::returnColour() const {
    item.picture->brightness = std::max(0.0, item.picture->brightness - 0.1);
    item.numeral->tintAll(numColor);
}

// Anchoring at the bottom would shift the group, so it first moves to where its bottom centre
// already is. At a pose scale of 1 it then becomes 1.2 wide and 0.8 high.
void Place::squash(Scope& scope) const {
    const Box own = item.group->localBounds();
    item.group->moveTo(item.group->toParent().apply(Point{own.centre().x, own.bottom}));
    item.group->anchorY = 1;
    scope.tween(item.group, 200ms).xScale(pose.scale * 1.2).yScale(pose.scale * 0.8);
}

// Puts back the middle anchor and the pose's position before it tweens. The second tween waits 150
// ms for the first, and the item ends 6 to the left of its pose.
void Place::hop(Scope& scope) const {
    item.group->anchorY = 0.5;
    item.group->moveTo(pose.at);
    scope.tween(item.group, 150ms).xScale(pose.scale * 0.9).yScale(pose.scale * 1.1).x(pose.at.x - 3);
    scope.tween(item.group, 150ms).delay(150ms).scale(pose.scale).position({pose.at.x - 6, finishedRowY});
}

// Without a gap the choice keeps the size it has. The old tween is cancelled first, so that two do
// not set the scale at once.
void Choice::lift(Scope& scope, const Place* itsGap) {
    isFloating = false;
    node->toFront();
    scaleTrans.cancel();
    if (itsGap != nullptr) {
        scaleTrans = scope.tween(node, 400ms, Ease::outExpo).scale(itsGap->pose.scale);
    }
}

// The callback holds the addresses of this choice and of the place, so both must stay where they
// are until it has run.
void Choice::land(Scope& scope, const Place& gap) {
    inSlot = true;
    gap.slot->alpha = 0;
    scope.tween(node, 50ms, Ease::inExpo).position(gap.pose.at).rotation(gap.pose.rotation);
    scope.tween(node, 50ms, Ease::inExpo).delay(50ms).scale(gap.pose.scale + 0.2);
    scope.tween(node, 50ms, Ease::outExpo).delay(100ms).scale(gap.pose.scale).then([this, &gap] {
        node->alpha = 0;
        gap.item.group->alpha = 1;
    });
}

// Floating resumes when the choice is home, so that bobbing does not compete with the flight. The
// tween is kept in `scaleTrans`, where a new lift can cancel it.
void Choice::flyBack(Scope& scope) {
    scaleTrans.cancel();
    scaleTrans =
        scope.tween(node, 50ms, Ease::outExpo).position(initPosition()).scale(initScale).then([this] {
            isFloating = true;
        });
}

} // namespace pemberlin::whatsMissing
