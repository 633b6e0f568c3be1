// Connect the Dots: the nine pictures, in the order in which they are played.
#pragma once

#include "effects/animationInfo.h"
#include "minigames/common/draws.h"

namespace pemberlin::connectTheDots {

/// A number of dots that each lesson draws anew. Wherever dots are counted, 0 stands for all of them.
inline constexpr std::nullopt_t drawn = std::nullopt;

/// A dot of an outline, and the line from it to the next. Places count from `playOrigin`.
struct Corner {
    // Moving a dot also calls for a new size and place of two lines: its own, and that of the
    // corner before it.
    Point at;
    // Empty, written `drawn`, differs from 0: empty leaves the number to the lesson, while 0 is a
    // fixed choice.
    std::optional<int> showNextNum; ///< how many of the dots after it appear once it is touched
    // Close to the distance between the two dots, without a sign. The kite's first line goes from
    // (-135, 40) to (-88, -135), 47 across and 175 up, and measures 48 by 180. Which way it slants
    // cannot be read from the size.
    Size lineSize;
    // Near the midpoint of the two dots: (-114, -41) for that same line, where the exact middle is
    // (-111.5, -47.5). Lines that bow lie further off, so the dots alone do not give this value.
    Point lineAt;
};

// The table below fills this by position, so a field that is added or moved must be matched in its
// rows. Swapping two of the same type, such as `offset` and `groupOffset`, would still compile.
struct DotPictureOption {
    std::string_view id; ///< names its picture and its lines
    Size size;
    Point offset; ///< of the finished picture

    /// Of the whole drawing, on top of what the screen asks for.
    double scale;
    // Moves the dots and lines along with the picture, where `offset` shifts the picture alone
    // against its outline.
    Point groupOffset;

    // Separate from the time inside `animation`, and not always the longer: Horse has 1000 ms here
    // and 1550 ms there, Boat 3400 ms and 3000 ms.
    Millis timeUntilStar; ///< from the start of the animation
    // A corner added to an outline can carry the first number only once `greatest` is raised to
    // take it in. Boat's range of 5 to 5 leaves no choice.
    Range startDot;       ///< the corners, counted from 1, that may carry the first number
    std::optional<int> numItemsAppearAtStart;
    // A view of one of the arrays below, which last as long as the program. Its length follows the
    // array, so no count of corners is kept here.
    std::span<const Corner> outline;
    AnimationInfo animation;
};

// clang-format off
inline constexpr auto kiteOutline = std::to_array<Corner>({
    {{-135, 40}, 0, {48, 180}, {-114, -41}}, {{-88, -135}, 2, {180, 44}, {0, -118}},
    {{90, -100}, 0, {32, 210}, {75, 1}}, {{65, 115}, 0, {204, 76}, {-35, 74}},
});
// Outlines close on themselves: the last line leads from the fifth corner, (-100, 125), back to
// the first, (-110, -20), with its middle at about (-105, 50).
inline constexpr auto houseOutline = std::to_array<Corner>({
    {{-110, -20}, 2, {120, 136}, {-55, -85}}, {{1, -145}, 0, {112, 136}, {60, -80}},
    {{107, -20}, 2, {12, 144}, {102, 60}}, {{100, 125}, 0, {208, 28}, {0, 140}},
    {{-100, 125}, 0, {8, 144}, {-105, 50}},
});
// The 3 dots at the start, the 2 of the third corner and the 3 of the fifth add up to the eight
// corners.
inline constexpr auto candyOutline = std::to_array<Corner>({
    {{-165, -10}, 0, {52, 28}, {-133, 3}}, {{-100, 15}, 0, {192, 100}, {-5, -31}},
    {{90, -43}, 2, {24, 52}, {108, -74}}, {{123, -107}, 0, {56, 136}, {145, -46}},
    {{165, 15}, 3, {56, 24}, {137, 8}}, {{105, 0}, 0, {196, 112}, {9, 50}},
    {{-90, 60}, 0, {36, 48}, {-103, 83}}, {{-120, 105}, 0, {56, 136}, {-145, 50}},
});
// The count at the start is 0 as well, so all seven dots are there from the beginning.
inline constexpr auto hatOutline = std::to_array<Corner>({
    {{-130, 125}, 0, {28, 40}, {-124, 108}}, {{-108, 88}, 0, {28, 148}, {-101, 15}},
    {{-98, -49}, 0, {48, 80}, {-115, -86}}, {{-130, -120}, 0, {64, 44}, {-92, -113}},
    {{-63, -89}, 0, {184, 160}, {25, -14}}, {{115, 67}, 0, {32, 56}, {126, 90}},
    {{125, 120}, 0, {268, 60}, {1, 144}},
});
// The 5 dots at the start and the 2 of the second corner make up all seven. Counted on from corner
// 5, the fixed start, that corner is the fifth: 5, 6, 7, 1, 2. A change to the start or to either
// count should keep this in step.
inline constexpr auto boatOutline = std::to_array<Corner>({
    {{-137, 60}, 0, {112, 12}, {-80, 63}}, {{-28, 63}, 2, {16, 208}, {-30, -35}},
    {{-32, -138}, 0, {180, 136}, {55, -72}}, {{135, -12}, 0, {136, 80}, {81, 19}},
    {{5, 61}, 0, {124, 16}, {54, 57}}, {{117, 54}, 0, {132, 132}, {60, 120}},
    {{-10, 186}, 0, {140, 132}, {-72, 124}},
});
inline constexpr auto iceCreamOutline = std::to_array<Corner>({
    {{-105, 81}, 0, {32, 56}, {-111, 63}}, {{-125, 25}, 0, {20, 68}, {-120, 0}},
    {{-112, -32}, 0, {36, 80}, {-98, -77}}, {{-82, -110}, 0, {96, 28}, {-33, -110}},
    {{10, -100}, 0, {60, 12}, {44, -98}}, {{63, -93}, 0, {48, 48}, {92, -70}},
    {{106, -50}, 0, {20, 220}, {118, 60}}, {{122, 167}, 0, {228, 88}, {0, 125}},
});
// The line from the ninth dot to the tenth bows outwards: the dots are 145 apart across, but its
// picture is 200 wide and its middle lies at 40 instead of 29.5.
inline constexpr auto duckOutline = std::to_array<Corner>({
    {{-77, -15}, drawn, {52, 24}, {-105, -25}}, {{-130, -32}, drawn, {28, 12}, {-110, -40}},
    {{-90, -50}, drawn, {40, 40}, {-115, -66}}, {{-135, -80}, drawn, {48, 12}, {-110, -80}},
    {{-85, -84}, drawn, {88, 52}, {-45, -103}}, {{-5, -120}, drawn, {44, 124}, {20, -65}},
    {{10, -7}, drawn, {72, 28}, {45, 10}}, {{70, 16}, drawn, {28, 48}, {90, -7}},
    {{102, -23}, drawn, {200, 200}, {40, 72}}, {{-43, 166}, drawn, {84, 180}, {-92, 75}},
});
inline constexpr auto carOutline = std::to_array<Corner>({
    {{-153, 90}, drawn, {20, 112}, {-152, 43}}, {{-146, -10}, drawn, {72, 68}, {-110, -48}},
    {{-80, -77}, drawn, {112, 20}, {-20, -79}}, {{34, -72}, drawn, {60, 76}, {60, -36}},
    {{83, 0}, drawn, {68, 60}, {124, 26}}, {{155, 59}, drawn, {64, 52}, {126, 80}},
    {{100, 103}, drawn, {72, 28}, {62, 112}}, {{25, 103}, drawn, {68, 12}, {0, 105}},
    {{-35, 103}, drawn, {72, 28}, {-78, 115}}, {{-114, 103}, drawn, {40, 12}, {-130, 100}},
});
// The long line from the eighth dot to the ninth joins two points at a height of 101, yet is
// placed at 116, because its picture is 40 high and does not run straight between them.
inline constexpr auto horseOutline = std::to_array<Corner>({
    {{-135, -20}, drawn, {56, 76}, {-112, -57}}, {{-80, -89}, drawn, {72, 88}, {-45, -55}},
    {{-10, -13}, drawn, {68, 12}, {25, -14}}, {{50, -20}, drawn, {64, 84}, {85, 1}},
    {{115, 40}, drawn, {40, 48}, {95, 20}}, {{78, 1}, drawn, {20, 108}, {80, 45}},
    {{85, 100}, drawn, {64, 16}, {120, 97}}, {{145, 101}, drawn, {304, 40}, {1, 116}},
    {{-145, 101}, drawn, {72, 16}, {-110, 97}}, {{-80, 100}, drawn, {8, 116}, {-75, 50}},
    {{-80, -10}, drawn, {56, 20}, {-105, -16}},
});

// The first six pictures fix how many dots appear; the last three leave it to the lesson, both
// here and at every corner of their outlines.
inline constexpr auto dotPictures = std::to_array<DotPictureOption>({
    {"Kite", {320, 328}, {15, 17}, 1, {20, 35}, 1500ms, {1, 4}, 2, kiteOutline,
     {Animation::floating, Trail::kiteClouds, 1500ms, {}, "cloudSound"}},
    {"House", {228, 304}, {0, 0}, 1, {7, 21}, 1100ms, {1, 5}, 2, houseOutline,
     {Animation::balloon, Trail::dust, 1100ms, {0, 80}, "knock", "hey"}},
    {"Candy", {340, 220}, {0, 0}, 0.96, {2, 18}, 1000ms, {1, 8}, 3, candyOutline,
     {Animation::disappear, Trail::juice, 110ms, {}, "foodCrunch", "mmmm"}},
    {"Hat", {284, 304}, {0, 20}, 1, {8, 20}, 1000ms, {1, 7}, 0, hatOutline,
     {Animation::spin, Trail::none, 900ms, {}, "sillyClick", "hey"}},
    {"Boat", {289, 336}, {0, 20}, 1, {14, 28}, 3400ms, {5, 5}, 5, boatOutline,
     {Animation::floating, Trail::rightsplash, 3000ms, {-62, 142}, "gulls", "waves"}},
    {"IceCream", {260, 296}, {0, 25}, 1, {6, 30}, 1000ms, {1, 8}, 0, iceCreamOutline,
     {Animation::balloon, Trail::lickgame, 400ms, {}, "slurp", "mmmm"}},
    {"Duck", {276, 296}, {0, 20}, 1, {0, 37}, 2000ms, {1, 10}, drawn, duckOutline,
     {Animation::shake, Trail::none, 2000ms, {}, "quack"}},
    {"Car", {320, 216}, {0, 20}, 1, {10, 25}, 1300ms, {1, 10}, drawn, carOutline,
     {Animation::flyrightloop, Trail::dust, 1300ms, {-130, 60}, "raceCar"}},
    {"Horse", {304, 236}, {0, 20}, 1, {10, 15}, 1000ms, {1, 11}, drawn, horseOutline,
     {Animation::waddleleftloop, Trail::horseDust, 1550ms, {-56, 92}, "horse", "gallop"}},
});
// clang-format on

} // namespace pemberlin::connectTheDots
