#include "minigames/common/drag.h"

namespace pemberlin {

void Drag::listen(Scope& scope, const Handlers& handlers) {
    scope.onTouch(services.bgSky, [this, handlers](const Touch& touch) {
        if (services.gate.buttonsActive() && handlers.touched) {
            handlers.touched();
        }
        if (services.gate.admits(touch)) {
            handlers.began(touch.point());
        }
    });
    // The rest of a drag counts wherever the finger goes, and whether input is on or not: nothing may be left
    // stuck to a finger that is gone.
    scope.on(services.engine.input.touches, [this, dropped = handlers.dropped](const Touch& touch) {
        if (!isHolding()) {
            return;
        }
        if (touch.isOver()) {
            currentItem = {};
            dropped();
        } else {
            target = touch.point();
        }
    });
}

void Drag::pickUp(const Node& object, Point finger) {
    currentItem = object;
    target = finger;
}

void Drag::follow() const {
    if (isHolding()) {
        currentItem->x += 0.25 * (target.x - currentItem->x) - drift.x;
        currentItem->y += 0.25 * (target.y - currentItem->y) - drift.y;
    }
}

} // namespace pemberlin
