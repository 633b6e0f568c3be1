// What's Missing: where the row and the choices stand on each class of screen.
#pragma once

#include "minigames/common/minigameTurn.h"

namespace pemberlin::whatsMissing {

inline constexpr ByLayout<GroupPlacement> groupPlacements{{1, {0, 0}, -7}, {1, {0, 0}, -7}, {1, {35, 5}, -2}};
inline constexpr ByLayout<Point> dragDrift{{0, 0}, {0, 0}, {8, 2}};

/// The height to which the finished row hops.
inline constexpr double finishedRowY = halfH - 20;

struct Pose {
    Point at;
    double rotation = 0;
    double scale = 1;

    void applyTo(const Node& object) const;
};

// From left to right, in the game group. `kind` is an id of `game9ImageOptions`.

std::vector<Pose> slotPoses(LayoutClass layout, std::string_view kind, int numSlots);
std::vector<Pose> choicePoses(LayoutClass layout, std::string_view kind, int numChoices);

} // namespace pemberlin::whatsMissing
