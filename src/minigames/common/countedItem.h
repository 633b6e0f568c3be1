// An item that the child counts by touching it: it turns grey, and is stamped with its number.
#pragma once

#include "minigames/common/floater.h"
#include "minigames/common/imageOption.h"

namespace pemberlin {

class Scope;

inline constexpr Colour countedGrey = Colour::grey(0.76);

/// Where the digit goes on an item as it is shown now, in the coordinates of the item's group.
Point stampPlace(const Node& item, const ImageOption& kind);

struct CountedItem {
    CountedItem(Node image, Random& random) : item(std::move(image), random) {}

    bool isCounted() const { return static_cast<bool>(digit.node); }

    /// The item stops bobbing and rests where it is, and the number fades in on it, on top of their group.
    /// `nudge` moves the number from where the kind has it.
    void stamp(Stage& stage, Scope& scope, const ImageOption& kind, int number, Point nudge = {});

    /// Call once a step: it bobs until it is counted, and then it and its digit stretch when they leap.
    void step();

    Floater item;
    AnimatedActor digit; ///< once it is counted
};

} // namespace pemberlin
