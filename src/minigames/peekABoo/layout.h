// Peek a Boo: the aquarium's scenery, and the spots at which a number can turn up in it.
#pragma once

#include "minigames/common/draws.h"
#include "minigames/common/minigameTurn.h"

namespace pemberlin::peekABoo {

/// Of the aquarium and of each turn's group alike. A 960 screen cuts the stage off above and below, so there
/// the aquarium stands a little higher, and a number that peeks out low down stays on the screen.
inline constexpr ByLayout<GroupPlacement> groupPlacements{{0.82, {40, 68}}, {0.82, {40, 56}}, {1, {0, 0}}};

inline constexpr ByLayout<double> bubblePopHeight{halfH - 200, halfH - 200, halfH - 130};

/// The heights at which fish swim, from `halfH`.
inline constexpr ByLayout<Range> fishLanes{{-130, -80}, {-130, -80}, {-100, -80}};

inline constexpr int bubbleLayer = 1;
inline constexpr int fishLayer = 13;

struct SceneryRow {
    std::string_view image;
    Size size;
    Point at; ///< from the centre of the stage
    int layer;
    double scale = 1;
    double rotation = 0;
};

// clang-format off
/// The rows of `sceneryRows`.
enum class Scenery {
    ground, leftBluePlant, rightBluePlant, pinkPlant, mountain, mountainCover, snakePlant, lightBluePlant,
    pinkShell, whiteShell, seaweed, greenPlant, star, rocks, crab,
};

inline constexpr auto sceneryRows = std::to_array<SceneryRow>({
    {"Images/peekGround.png", {850, 120}, {0, 135}, 0},
    {"Images/peekLeftBluePlant.png", {96, 100}, {-50, 110}, 4},
    {"Images/peekRightBluePlant.png", {60, 64}, {244, 19}, 4},
    {"Images/peekPinkPlant.png", {60, 136}, {305, 60}, 6},
    {"Images/peekMountain.png", {388, 316}, {140, 17}, 7},
    {"Images/peekMountainCover.png", {388, 316}, {140, 17}, 9},
    {"Images/peekSnakePlant.png", {192, 196}, {118.3, -27}, 9},
    {"Images/peekLightBluePlant.png", {96, 136}, {5, 72}, 11},
    {"Images/peekPinkShell.png", {108, 104}, {45, 145}, 13},
    {"Images/peekWhiteShell.png", {68, 56}, {-25, 150}, 15},
    {"Images/peekSeaweed.png", {68, 256}, {192, 35}, 11},
    {"Images/peekGreenPlant.png", {104, 76}, {260, 130}, 11},
    {"Images/peekStar.png", {68, 68}, {200, 141}, 13},
    {"Images/peekRocks.png", {156, 48}, {182, 164}, 15},
    {"Images/peekCrab.png", {84, 40}, {280, 170}, 16, 0.9, -2},
});
// clang-format on

/// A number rides the last fish or the last bubble, or comes out of hiding and then wiggles or hops.
enum class SpotKind { fishRide, bubbleRide, wiggle, hop };

inline constexpr Point spotOrigin{halfW + 90, halfH};

struct PeekSpot {
    SpotKind kind;
    Colour color;
    Point hidden; ///< from `spotOrigin`
    Point peek;   ///< the same; but a rider counts from its fish, or takes its height from its bubble
    double rotationPeek;
    Point anchor;
    double scale;                                           ///< times the numeral's `cScale`
    int layer;                                              ///< all scenery of a higher layer hides it
    std::array<std::optional<Scenery>, 2> animOtherItems{}; ///< what rustles as it comes out

    constexpr bool isRide() const { return kind == SpotKind::fishRide || kind == SpotKind::bubbleRide; }
};

inline constexpr Colour green = Colour::from255(138, 255, 0);
inline constexpr Colour pink = Colour::from255(255, 190, 240);
inline constexpr Colour yellow = Colour::from255(255, 255, 0);
inline constexpr Colour blue = Colour::from255(0, 150, 255);

// Numbers peek out a good size to find and to touch, but a little smaller in the mountain's two caves, which
// lie close together; and where two spots lie close, each peeks out a little away from the other, so that
// two numbers out at once never overlap.
// clang-format off
inline constexpr auto numberPositions = std::to_array<PeekSpot>({
    {SpotKind::fishRide, green, {0, 0}, {5, -20}, 5, {0.5, 0.5}, 0.3, 12},
    {SpotKind::bubbleRide, pink, {0, 0}, {-30, 0}, 5, {0.5, 0.5}, 0.3, 0},
    {SpotKind::wiggle, pink, {45, -45}, {5, -108}, -10, {0.85, 0.85}, 0.3, 5},
    {SpotKind::wiggle, green, {50, -25}, {86, -80}, 5, {0.5, 0.85}, 0.28, 5},
    {SpotKind::wiggle, yellow, {10, -20}, {18, -56}, 10, {0.5, 0.6}, 0.26, 8},
    {SpotKind::wiggle, green, {-25, 10}, {-65, -15}, -20, {0.7, 0.7}, 0.3, 5},
    {SpotKind::wiggle, yellow, {10, 45}, {50, 15}, 5, {0.1, 0.9}, 0.26, 8},
    {SpotKind::wiggle, yellow, {110, 95}, {138, 35}, 15, {0.1, 0.9}, 0.3, 5},
    {SpotKind::wiggle, blue, {-25, 140}, {-20, 105}, 5, {0.4, 0.9}, 0.3, 12,
     {Scenery::pinkShell}},
    {SpotKind::hop, pink, {-105, 153}, {-110, 108}, 0, {0.5, 0.5}, 0.3, 12,
     {Scenery::whiteShell, Scenery::lightBluePlant}},
    {SpotKind::hop, yellow, {55, 170}, {18, 150}, 0, {0.5, 0.5}, 0.24, 14},
    {SpotKind::wiggle, pink, {55, 170}, {72, 130}, 0, {0.4, 0.7}, 0.24, 14},
    {SpotKind::hop, blue, {111, 132}, {142, 136}, 10, {0.5, 0.5}, 0.24, 12,
     {Scenery::greenPlant, Scenery::star}},
    {SpotKind::hop, yellow, {170, 145}, {196, 100}, 10, {0.5, 0.5}, 0.24, 10,
     {Scenery::greenPlant}},
});
// clang-format on

/// Where the found number shows itself, and in what colour.
inline constexpr Point foundPlace{halfW + 120, halfH};
inline constexpr Colour foundColour = Colour::from255(255, 114, 24);

} // namespace pemberlin::peekABoo
