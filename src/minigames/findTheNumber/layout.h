// Find the Number: where a numeral stands alone, and where the choices stand.
#pragma once

#include "minigames/common/byCount.h"
#include "minigames/common/minigameTurn.h"

namespace pemberlin::findTheNumber {

inline constexpr ByLayout<GroupPlacement> groupPlacements{
    {1, {0, 0}, -7}, {0.82, {55, 35}, 28}, {1, {35, 5}, -2}};

/// Where a numeral is taught, and where one that was found flies to.
constexpr Point teachPlace(int number) {
    return {halfW + 80 + (number >= 3 && number <= 9 ? 10 : 0), halfH + 5};
}

constexpr double gameImageScale(int numImages) {
    return numImages == 4 ? 0.63 : 0.78;
}

inline constexpr Point choicesOrigin{halfW + 90, halfH};

struct Placement {
    Point at; ///< from `choicesOrigin`
    double rotation = 0;

    // What the wide 10 does otherwise in this place.
    double shiftOfTen = 0;
    double factorOfTen = 1;
};

// Four stand in two rows, with room enough between them that two numerals side by side never read as one
// number, as 5 and 10 would; the lower row keeps below the guide's raised fin.
// clang-format off
inline constexpr ByCount<Placement> gameImagePositions{
    {{{-56, -65}, 5}, {{10, 83}, -5}},
    {{{-65, -77}, -5, -20}, {{-12, 82}, 5}, {{75, -59}, 5}},
    {{{-76, -74}, -5, -5}, {{97, -68}, 5, -13}, {{-54, 105}, 0}, {{97, 102}, 0}},
};
// clang-format on

/// Two choices stand so as often as in the row above.
inline constexpr auto otherPairPositions = std::to_array<Placement>({{{46, -65}, 5}, {{-20, 83}, -5}});

} // namespace pemberlin::findTheNumber
