#include "minigames/common/drag.h"

namespace pemberlin {

void Drag::listen(Scope& scope, const Handlers& handlers) {
    scope.onTouch(services.bgSky, [this, handlers](const Touch& touch) {
        if (services.gate.buttonsActive() && handlers.touched) {
            handlers.touched();
        }
        if (services.gate.admits(touch)) {
            handlers.began(touch.point());
        } else if (isHolding()) { // whether input is on or not: nothing may stick to a finger that is gone
            target = touch.point();
            if (touch.isOver()) {
                currentItem = {};
                handlers.dropped();
            }
        }
    });
}

void Drag::pickUp(const Node& object, Point finger) {
    currentItem = object;
    target = finger;
    // The rest of the touch is ours, even over a button or beyond the backdrop.
    services.engine.input.setFocus(services.bgSky);
}

void Drag::follow() const {
    if (isHolding()) {
        currentItem->x += 0.25 * (target.x - currentItem->x) - drift.x;
        currentItem->y += 0.25 * (target.y - currentItem->y) - drift.y;
    }
}

} // namespace pemberlin
