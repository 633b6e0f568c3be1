/*
 * Clamps places to the row, picks the place for a card and computes where the group rests.
 */
#include "menus/stripSlots.h"

#include <algorithm>

namespace pemberlin {

int StripSlots::onRow(int place) const {
    const int first = cardCount > 1 ? leftToyBoxSlot : titleSlot;
    return std::max(first, loops() ? place : std::min(place, 1));
}

int StripSlots::placeOfCard(int slot, int centredPlace) const {
    const int comingIn = onRow(centredPlace + 1);
    if (comingIn >= slot) {
        // With cardCount 4 and place 5 in the middle, comingIn is 6: slot 2 goes to place 6 and
        // slot 3 to place 3.
        return comingIn - (comingIn - slot) % cardCount;
    }
    return slot == cardCount ? leftToyBoxSlot : slot;
}

double StripSlots::restX(int place) const {
    const int slot = slotAt(place);
    return -place * cardSpacing - (slot == titleSlot || isToyBox(slot) ? 40 : 0);
}

} // namespace pemberlin
