// How the card strip moves: on a spring towards the card it is heading for, or with the finger.
#pragma once

#include "engine/scope.h"
#include "menus/stripSlots.h"

namespace pemberlin {

/// It always heads for a place that the row has, so however it is pushed about it comes to rest on a card.
class StripMotion {
public:
    StripMotion(Engine& engine, Node menuGroup, StripSlots slots);

    /// Call it once a frame.
    void step();

    /// The slot that it is heading for.
    int itemIndex() const { return slots.slotAt(target); }

    /// What was nearest the middle of the screen at the latest step.
    int centredPlace() const { return centred; }
    int centredSlot() const { return slots.slotAt(centred); }

    bool hasLeftTitleBehind() const { return hasLeftBehind(titleSlot); }

    /// Heads so many places further right, as far as the row goes.
    void moveBy(int places) { target = slots.onRow(target + places); }
    void stepTowardsTitle();

    /// A card that is tapped in passing is the one that the child wants.
    void stayOnCentredCard() { target = centred; }

    void springTo(int slot) { target = slot; }

    /// The same, but there in half a second however far it is.
    void slideTo(int slot);

    double dragOffset = 0;              ///< how far the finger holds it from its rest; 0: no finger does
    bool transitioningMenuGame = false; ///< it jumps to its rest
    bool transitioningMenuBack = false; ///< its spring is undamped

private:
    void followSpring();
    bool hasLeftBehind(int place) const;

    Node menuGroup;
    StripSlots slots;
    int target = titleSlot;
    int centred = titleSlot;
    double stripVelocity = 0;
    Scope scope;
};

} // namespace pemberlin
