// The wrap rule of the card strip: which card stands where on its endless row.
#pragma once

#include "core/screenMetrics.h"

namespace pemberlin {

inline constexpr double cardSpacing = halfW + 120;

inline constexpr int titleSlot = 0;
inline constexpr int leftToyBoxSlot = -1;

/// A *slot* names what the child sees: -1 the toy box, 0 the title, then the character cards from 1, and
/// last the toy box again. A *place* counts along the row, which with two or more character cards goes on
/// without end. With three:
///
///     place  -1   0      1      2    3        4    5      6    7        8    9
///     slot   -1   0      1      2    3        4    1      2    3        4    1
///            box  title  shark  cat  penguin  box  shark  cat  penguin  box  shark
///
/// With one character card the row ends at that card. With none it is only the title and then the toy box.
class StripSlots {
public:
    explicit constexpr StripSlots(int characterCards) : cardCount(characterCards + 1) {}

    /// The number of places after which the row repeats, which is also the slot of the toy box on the right.
    int lapLength() const { return cardCount; }

    int slotAt(int place) const { return place <= titleSlot ? place : (place - 1) % cardCount + 1; }
    bool isToyBox(int slot) const { return slot == leftToyBoxSlot || slot == cardCount; }

    /// The nearest place that the row has.
    int onRow(int place) const;

    /// There is only one of each card, so it stands on the one of its places that is about to be seen.
    int placeOfCard(int slot, int centredPlace) const;

    /// Where a card stands in the strip's group.
    static constexpr double cardX(int place) { return halfW + 40 + place * cardSpacing; }

    /// Where that group rests to show a place. A character card leaves room on its left for the guide.
    double restX(int place) const;

private:
    bool loops() const { return cardCount > 2; }

    int cardCount;
};

} // namespace pemberlin
