// Where a picture can be touched: a grid of cells much coarser than its pixels, made when the picture loads.
#pragma once

#include "engine/geometry.h"

#include <vector>

namespace pemberlin {

/// A cell is set where some of the picture shows. A picture that shows nowhere is an invisible touch area,
/// and is touched anywhere in its box.
struct HitMask {
    int columns = 0;
    int rows = 0;
    std::vector<bool> cells{}; ///< row by row from the top

    /// `at` in fractions of the picture, from its top left corner.
    bool covers(Point at) const;
    bool showsNowhere() const;

    friend bool operator==(const HitMask&, const HitMask&) = default;
};

} // namespace pemberlin
