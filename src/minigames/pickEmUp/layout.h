// Pick 'em Up: where the items and their container stand, and where the items land in it.
#pragma once

#include "minigames/common/byCount.h"
#include "minigames/common/draws.h"
#include "minigames/common/imageOption.h"
#include "minigames/common/minigameTurn.h"

namespace pemberlin::pickEmUp {

// Only the third layout names a shift, 35 along x. The front correction of -34.5 in `basketLayout`
// belongs to the same layout and all but cancels it, so change the two together.
inline constexpr ByLayout<GroupPlacement> groupPlacements{{}, {}, {1, {35, 0}}};
inline constexpr ByLayout<Point> dragDrift{{}, {}, {8.2, 0}};

// `Basket` adds the container's offset to `at` to get its home, rests there at `scale`, and ends
// its leap at `jumpTarget` and `bounceScale`.
struct BasketLayout {
    Point at; ///< before the container's own offset
    double scale;
    double bounceScale;
    // The container's offset is not added here, so all of them leap to the same point.
    Point jumpTarget;
    // Measured inside the scaled group: 350 by 280 at a scale of 0.8 covers 280 by 224 of the game
    // group.
    Size touchBox;
    Point frontCorrection{}; ///< from the back's place on the stage to the front's in the game group
};

constexpr BasketLayout basketLayout(int basket, LayoutClass layout) {
    // These distances largely make up for the containers' own offsets. Container 4 stands at 115 -
    // 14 = 101 from the middle, 6 at 128 - 30 = 98, 3 at 96 and 5 at 95. On the other two layouts
    // the offsets show in full: on the first, 3 stands at 90 and 6 at 60.
    const double onWide = halfW + (basket == 3 ? 96 : basket == 6 ? 128 : 115);
    return ByLayout<BasketLayout>{
        {{halfW + 90, halfH + 110}, 0.8, 1.1, {halfW + 100, halfH + 30}, {350, 280}},
        {{halfW + 100, halfH + 95}, 0.7, 0.8, {halfW + 90, halfH + 10}, {350, 200}},
        {{onWide, halfH + 110}, 0.8, 1.1, {halfW + 100, halfH + 30}, {350, 280}, {-34.5, 0.6}},
    }[layout];
}

// A spot of {-10, 37} puts an item at halfW + 85, halfH - 53.
inline constexpr Point itemsOrigin{halfW + 95, halfH - 90};

/// Counted from `itemsOrigin`.
struct StartSpot {
    double dx;
    // Drawn anew for each item, so a pair such as {18, 35} makes its height vary from turn to
    // turn, while `dx` is fixed.
    Range dy;
    double rotation;
};

// The tables below have a row for each number of items.

// clang-format off
inline constexpr auto gameImageScale = std::to_array<ByLayout<ScaleRange>>({
    {{80, 80}, {76, 80}, {80, 80}},
    {{65, 75}, {65, 72}, {65, 75}},
    {{45, 58}, {45, 50}, {45, 58}},
    {{40, 47}, {40, 47}, {40, 47}},
    {{38, 47}, {33, 36}, {38, 47}},
    {{38, 44}, {34, 38}, {38, 44}},
    {{34, 40}, {28, 32}, {34, 40}},
    {{30, 35}, {30, 35}, {30, 35}},
    {{27, 35}, {24, 28}, {27, 35}},
    {{25, 33}, {22, 25}, {25, 33}},
});

// The row for a number must hold just that many spots. `buildItems` makes one item for each spot,
// and a turn without spare items is over only when the count reaches `numImages`, so a row one
// short would leave it without an end.
inline constexpr ByCount<StartSpot> usualStartSpots{
    {{-10, {37}, -2}},
    {{-61, {18, 35}, -5}, {61, {20, 35}, 5}},
    {{-80, {0, 20}, 9}, {78, {5, 20}, 4}, {-1.5, {45, 61}, 5}},
    {{-90, {-5, 13}, -3}, {25, {-7, 11}, 0}, {-33, {54, 65}, 3}, {80, {56, 67}, -2}},
    {{-80, {-6}, 3}, {0, {-10}, -4}, {80, {-5}, -2}, {-39, {74}, -3},
     {39, {67}, 2}},
    {{-78, {-7}, 3}, {0, {-15}, -4}, {78, {-5}, -2}, {-80, {65}, -3},
     {0, {62}, 2}, {80, {67}, -3}},
    {{-44, {-22}, -3}, {-90, {28}, 3}, {0, {31}, 0}, {44, {-21}, -3},
     {90, {34}, 0}, {-44, {82}, 3}, {44, {84}, -3}},
    {{-90, {-10, 3}, 0}, {-30, {-13, 0}, 3}, {30, {-10, 3}, -3}, {90, {-5, 8}, 0},
     {-90, {65, 75}, -3}, {-30, {62, 72}, 0}, {30, {65, 75}, 3}, {90, {70, 80}, -3}},
    {{-94, {81}, -3}, {-58, {31}, 3}, {-94, {-19}, -3}, {-20, {81}, 0},
     {16, {31}, -3}, {-20, {-19}, 0}, {54, {81}, 0}, {90, {31}, -3},
     {54, {-19}, 0}},
    {{-64, {-20}, 0}, {0, {-20}, 0}, {64, {-20}, 0}, {-94, {30}, 0},
     {-32, {30}, 0}, {32, {30}, 0}, {94, {30}, 0}, {-64, {80}, 0},
     {0, {80}, 0}, {64, {80}, 0}},
};

// Starts with the row for five, so it must not be asked for fewer. Its upper items stand lower
// than the usual ones: with ten items the top row is at -5 instead of -20.
inline constexpr ByCount<StartSpot> phone960StartSpots{
    {{-80, {10}, 3}, {0, {5}, -4}, {80, {12}, -2}, {-39, {74}, -3},
     {39, {67}, 2}},
    {{-78, {7}, 3}, {0, {0}, -4}, {78, {8}, -2}, {-80, {77}, -3},
     {0, {70}, 2}, {80, {74}, -3}},
    {{-44, {-10}, -3}, {-90, {36}, 3}, {0, {39}, 0}, {44, {-8}, -3},
     {90, {42}, 0}, {-44, {87}, 3}, {44, {89}, -3}},
    {{-90, {-9, -4}, 0}, {-30, {-7, 2}, 3}, {30, {0, 13}, -3}, {90, {0, 13}, 0},
     {-90, {65, 75}, -3}, {-30, {62, 72}, 0}, {30, {70, 80}, 3}, {90, {75, 85}, -3}},
    {{-89, {87}, -3}, {-53, {37}, 3}, {-89, {-10}, -3}, {-15, {84}, 0},
     {21, {36}, -3}, {-15, {-8}, 0}, {59, {89}, 0}, {95, {37}, -3},
     {59, {-10}, 0}},
    {{-64, {-5}, 0}, {0, {-5}, 0}, {64, {-5}, 0}, {-94, {42}, 0},
     {-32, {42}, 0}, {32, {42}, 0}, {94, {42}, 0}, {-64, {87}, 0},
     {0, {87}, 0}, {64, {87}, 0}},
};

/// From the middle of the container's back.
inline constexpr ByCount<Point> basketItemPositions{
    {{0, -50}},
    {{-40, -60}, {40, -70}},
    {{-52, -65}, {52, -60}, {0, -80}},
    {{-55, -50}, {20, -70}, {-30, -80}, {55, -60}},
    {{-60, -50}, {-30, -70}, {0, -81}, {30, -72}, {60, -63}},
    {{-60, -60}, {-20, -80}, {40, -65}, {-40, -67}, {20, -75}, {60, -60}},
    {{-60, -60}, {-45, -70}, {-30, -65}, {-10, -80}, {25, -70}, {40, -60}, {60, -55}},
    {{-60, -55}, {-40, -60}, {-20, -70}, {-6, -50}, {3, -80}, {20, -75}, {40, -60}, {66, -55}},
    {{-60, -55}, {-40, -60}, {-20, -70}, {-6, -50}, {3, -80}, {20, -75}, {40, -60}, {66, -55},
     {0, -55}},
    {{-60, -55}, {-40, -60}, {-20, -70}, {-6, -50}, {3, -80}, {20, -75}, {40, -60}, {66, -55},
     {-15, -55}, {15, -55}},
};
// clang-format on

inline constexpr auto basketItemScale =
    std::to_array<double>({1, 0.7, 0.65, 0.6, 0.6, 0.6, 0.55, 0.5, 0.5, 0.5});

// The parentheses choose the table, and only then is the row looked up. On `phone960` four items
// still take the usual spots and five are the first to take the others. The span refers to the
// table's own row, which lasts as long as the program.
constexpr std::span<const StartSpot> gameImagePositions(int numImages, LayoutClass layout) {
    return (layout == LayoutClass::phone960 && numImages >= 5 ? phone960StartSpots
                                                              : usualStartSpots)[numImages];
}

} // namespace pemberlin::pickEmUp
