#include "menus/stripMotion.h"

#include <cmath>

namespace pemberlin {
namespace {

constexpr double stiffness = 0.04;
constexpr double damping = 0.82;

/// Slower and nearer than this, the strip snaps to its rest.
constexpr double snapRange = 2;

/// So many places to the left, a card is off even the widest screen.
constexpr double outOfSight = 1.75;

} // namespace

StripMotion::StripMotion(Engine& engine, Node menuGroup, StripSlots slots)
    : menuGroup(std::move(menuGroup)), slots(slots), scope(engine) {}

void StripMotion::step() {
    if (dragOffset != 0) {
        menuGroup->x = slots.restX(target) + dragOffset;
    } else {
        followSpring();
    }

    // Once the toy box is out of sight, a new lap becomes the first: the way back leads to the title again.
    if (const int lap = slots.lapLength(); target > lap && hasLeftBehind(lap)) {
        target -= lap;
        menuGroup->x += lap * cardSpacing;
    }
    centred = slots.onRow(static_cast<int>(std::lround(-menuGroup->x / cardSpacing)));
}

void StripMotion::stepTowardsTitle() {
    if (target != titleSlot) {
        moveBy(target < titleSlot ? 1 : -1);
    }
}

void StripMotion::slideTo(int slot) {
    springTo(slot);
    scope.tween(menuGroup, 500ms, Ease::outExpo).x(slots.restX(slot));
}

void StripMotion::followSpring() {
    const double rest = slots.restX(target);
    const double way = rest - menuGroup->x;
    if (transitioningMenuGame || (std::abs(stripVelocity) < snapRange && std::abs(way) < snapRange)) {
        stripVelocity = 0;
        menuGroup->x = rest;
    } else {
        stripVelocity = (transitioningMenuBack ? 1 : damping) * stripVelocity + stiffness * way;
        menuGroup->x += stripVelocity;
    }
}

bool StripMotion::hasLeftBehind(int place) const {
    return -menuGroup->x / cardSpacing >= place + outOfSight;
}

} // namespace pemberlin
