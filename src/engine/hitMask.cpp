/*
 * Looks up a point, given in fractions of the picture, in its grid of cells.
 */
#include "engine/hitMask.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {

bool HitMask::covers(Point at) const {
    const bool isWithin = at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1; // and no NaN
    if (!isWithin) {
        return false;
    }
    // The far edges belong to the last cells.
    const int column = std::min(static_cast<int>(std::floor(at.x * columns)), columns - 1);
    const int row = std::min(static_cast<int>(std::floor(at.y * rows)), rows - 1);
    const auto cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + column;
    // Without columns or rows an index is -1 and `cell` means nothing, so the signs are tested
    // before it is used.
    return column >= 0 && row >= 0 && cell < cells.size() && cells[cell];
}

bool HitMask::showsNowhere() const {
    // An empty grid counts as showing nowhere.
    return std::ranges::none_of(cells, [](bool cell) { return cell; });
}

} // namespace pemberlin
