#include "minigames/common/countedItem.h"

#include "engine/scope.h"
#include "minigames/common/numerals.h"

namespace pemberlin {
namespace {

/// Above its rest line an actor grows taller, most of all at the height of a full leap.
void stretchInTheAir(const AnimatedActor& actor) {
    if (actor->y < actor.initY) {
        const double leap = 80 * actor.initScale;
        const double fromTop = std::abs(actor.initY - leap - actor->y);
        actor->yScale = actor.initScale * (1 + 0.075 * (1 - fromTop / leap));
    }
}

} // namespace

Point stampPlace(const Node& item, const ImageOption& kind) {
    const Box box = item->toParent().apply(item->localBounds());
    return {box.left + box.width() * kind.numOffset.x, box.top + box.height() * kind.numOffset.y};
}

void CountedItem::stamp(Stage& stage, Scope& scope, const ImageOption& kind, int number, Point nudge) {
    item.isFloating = false;
    item->tint = countedGrey;
    // An item touched while it still swells from its pop-in must not stay swollen.
    item->setScale(item.initScale);
    item.takeRestPose();

    const Node digits = newDigits(stage, item->parent(), number, stampDigits);
    digits->moveTo(stampPlace(item.node, kind) + nudge);
    digits->rotation = item->rotation;
    digits->setScale(item.initScale * kind.numScale);
    digits->alpha = 0;
    scope.tween(digits, 50ms, Ease::inExpo).alpha(1);
    digit = AnimatedActor(digits);
}

void CountedItem::step() {
    item.bob();
    if (isCounted()) {
        stretchInTheAir(item);
        stretchInTheAir(digit);
    }
}

} // namespace pemberlin
