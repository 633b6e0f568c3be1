/*
 * Lets a finger take hold of an object and pull it along. listen() passes the touches on,
 * frontmostAt() finds which object lies under the finger, pickUp() takes hold of it, and follow()
 * draws it towards the last finger position, a part of the way at each call.
 */
#include "minigames/common/drag.h"

#include <algorithm>
#include <ranges>

namespace pemberlin {
namespace {

bool isWithin(const DisplayObject& drawn, const Node& object) {
    if (&drawn == &*object) {
        return true;
    }
    for (Node group = drawn.parent(); group; group = group->parent()) {
        if (group == object) {
            return true;
        }
    }
    return false;
}

} // namespace

void Drag::listen(Scope& scope, const Handlers& handlers) {
    // `handlers` is copied, as it is used after this returns. `touched` may be left empty, but
    // `began` and `dropped` are called without a check and must be set.
    scope.onTouch(services.bgSky, [this, handlers](const Touch& touch) {
        if (services.gate.buttonsActive() && handlers.touched) {
            handlers.touched();
        }
        if (services.gate.admits(touch)) {
            handlers.began(touch.point());
        } else if (isHolding()) { // whether input is on or not: nothing may stick to a finger that is gone
            target = touch.point();
            if (touch.isOver()) {
                // Let go before the handler runs, so that anything it picks up is not lost again.
                currentItem = {};
                handlers.dropped();
            }
        }
    });
}

std::optional<std::size_t> Drag::frontmostAt(std::span<const Node> objects, Point finger) const {
    const Stage& stage = services.engine.stage;
    for (const Node& hit : stage.objectsAt(finger)) {
        if (const auto found = std::ranges::find(objects, hit); found != objects.end()) {
            return static_cast<std::size_t>(found - objects.begin());
        }
    }
    // An object can be a group, of which only the parts are drawn. The list is walked from its
    // end, so the part drawn last decides.
    std::vector<DrawItem> drawn;
    stage.drawList(drawn);
    for (const DrawItem& item : drawn | std::views::reverse) {
        for (std::size_t index = 0; index < objects.size(); ++index) {
            if (isWithin(*item.object, objects[index]) && isOn(objects[index], finger)) {
                return index;
            }
        }
    }
    return std::nullopt;
}

void Drag::pickUp(const Node& object, Point finger) {
    currentItem = object;
    target = finger;
    // The rest of the touch is ours, even over a button or beyond the backdrop.
    services.engine.input.setFocus(services.bgSky);
}

void Drag::follow() const {
    if (isHolding()) {
        // It covers a quarter of what is left each time: from 100 away to 75, then 56.25. A steady
        // `drift` keeps it short of the finger by four times its own size.
        currentItem->x += 0.25 * (target.x - currentItem->x) - drift.x;
        currentItem->y += 0.25 * (target.y - currentItem->y) - drift.y;
    }
}

} // namespace pemberlin
