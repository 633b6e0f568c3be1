// What's Missing: the places of the row, and the choices that float above it.
#pragma once

#include "minigames/common/floater.h"
#include "minigames/whatsMissing/content.h"
#include "minigames/whatsMissing/layout.h"

namespace pemberlin::whatsMissing {

/// A picture with a number printed on it. It is built hidden, in its own colours.
struct NumberedItem {
    NumberedItem(Stage& stage, const Node& gameGroup, const SequenceImageOption& kind, int number,
                 const Pose& pose);

    Node group;
    Node picture;
    Node numeral;
};

/// One place of the row: a silhouette, and above it the item that belongs there. Both are built hidden.
class Place {
public:
    Place(Stage& stage, const Node& gameGroup, const SequenceImageOption& kind, int number, const Pose& pose);

    /// Whether the silhouette shows, waiting for its number.
    bool isOpen() const { return slot->alpha > 0; }

    /// Whether a point of the game group lies on the silhouette's upright box.
    bool covers(Point at) const;

    /// The numbers that are given stand on white pictures until the row is complete.
    void whiten() const;

    /// Call once a step until the picture has its colours back. The number has its own at once.
    void returnColour() const;

    /// The item ducks for 200 ms, standing on its bottom edge.
    void squash(Scope& scope) const;

    /// From the squash, it springs up to the height of the finished row in 300 ms.
    void hop(Scope& scope) const;

    const int number;
    const Pose pose;
    const Node slot;
    const NumberedItem item;

private:
    Colour numColor;
};

struct Choice : Floater {
    Choice(const NumberedItem& item, int number, Random& random)
        : Floater(item.group, random), number(number) {}

    /// It stops bobbing and comes to the front. One that belongs in a gap takes on the size of the gap.
    void lift(Scope& scope, const Place* itsGap);

    /// It snaps into the gap, where the row's own item takes over from it 150 ms later.
    void land(Scope& scope, const Place& gap);

    void flyBack(Scope& scope);

    int number;
    bool inSlot = false;
    Tween scaleTrans;
};

} // namespace pemberlin::whatsMissing
