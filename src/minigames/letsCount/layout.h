// Let's Count: where the items lie, and how large they are. The tables have a row for each number of items.
#pragma once

#include "minigames/common/byCount.h"
#include "minigames/common/imageOption.h"
#include "minigames/common/minigameTurn.h"

namespace pemberlin::letsCount {

// The entries follow the order in which ByLayout is indexed, as do the three values for seven
// items in gameImageScale. Only the second layout shrinks the group.
inline constexpr ByLayout<GroupPlacement> groupPlacements{
    {1, {0, 0}, -10}, {0.82, {55, 35}, 25}, {1, {35, 5}, -5}};

// The more items there are, the smaller they get: a lone item draws from 100 to 135, ten items
// from 45 to 47. The narrow ranges at the end keep crowded items nearly equal in size.
constexpr ScaleRange gameImageScale(int numImages, LayoutClass layout) {
    // Seven is the only count whose upper limit depends on the layout.
    const int greatestOfSeven = ByLayout<int>{61, 57, 59}[layout];
    const auto scales = std::to_array<ScaleRange>({{100, 135},
                                                   {85, 100},
                                                   {75, 85},
                                                   {65, 75},
                                                   {55, 62},
                                                   {55, 62},
                                                   {55, greatestOfSeven},
                                                   {52, 60},
                                                   {45, 47},
                                                   {45, 47}});
    // One item uses index 0 and ten use index 9. For 0 or 11 items `at` throws, and in a constant
    // expression the build fails.
    return scales.at(numImages - 1);
}

// buildItems makes one item for each placement in the row, so the row for seven must have seven
// entries. With fewer, the count could not reach the total and the turn would not finish.
struct Placement {
    Point at; ///< from `playOrigin`
    std::optional<int> rotation;
};

/// Drawn from -5 to 5 degrees.
inline constexpr std::nullopt_t anyTilt = std::nullopt;

// clang-format off
inline constexpr ByCount<Placement> gameImagePositions{
    {{{10, 10}, anyTilt}},
    {{{-40, 100}, -5}, {{65, -45}, 5}},
    {{{80, 0}, 5}, {{-51, -50}, -2}, {{-35, 100}, 5}},
    {{{-60, -10}, -3}, {{60, -60}, 0}, {{-35, 120}, 3}, {{90, 70}, -2}},
    {{{-60, 20}, -3}, {{-50, 125}, 3}, {{0, -70}, 0}, {{98, -20}, 3},
     {{65, 90}, -3}},
    {{{-80, -65}, -3}, {{-20, 30}, 3}, {{-67, 130}, -3}, {{45, -75}, 3},
     {{105, 25}, -3}, {{51, 120}, 3}},
    {{{-47, 25}, -3}, {{90, 35}, 3}, {{-105, -80}, 0}, {{0, -70}, -3},
     {{105, -74}, 0}, {{-70, 130}, 3}, {{37, 135}, -3}},
    {{{-105, -80}, -3}, {{0, -80}, 3}, {{105, -60}, 3}, {{-90, 30}, -3},
     {{12, 33}, -1}, {{110, 55}, 3}, {{-70, 130}, -3}, {{37, 135}, 3}},
    {{{-105, -90}, -3}, {{0, -80}, 3}, {{105, -60}, 3}, {{-90, -3}, -3},
     {{10, 7.5}, -3}, {{110, 37}, 3}, {{-95, 81}, -3}, {{10, 94}, 3},
     {{-60, 160}, -1}},
    {{{-93, -68}, anyTilt}, {{-80, 24}, anyTilt}, {{-90, 116}, anyTilt}, {{0, -85}, anyTilt},
     {{15, -5}, anyTilt}, {{0, 73}, anyTilt}, {{-10, 150}, anyTilt}, {{100, -68}, anyTilt},
     {{110, 24}, anyTilt}, {{71, 116}, anyTilt}},
};
// clang-format on

} // namespace pemberlin::letsCount
