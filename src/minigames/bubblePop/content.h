// Bubble Pop: the kinds of container and the kinds of item that they carry.
#pragma once

#include "minigames/common/imageOption.h"

#include <array>

namespace pemberlin::bubblePop {

enum class ContainerKind { bubble, balloon, cloud };

struct BubbleOption {
    ContainerKind id;
    std::string_view image; ///< before the colour's number and ".png"
    Size size;
    int numColors;
    Point offset; ///< of the picture, from the middle of the items

    /// Container i of n flies in for `flightFrames` + i / n of `flightSpread` steps.
    double flightFrames;
    double flightSpread;
    Point sway;

    // Keys of `gameSounds`.
    std::string_view flySound;
    std::string_view whichHas;
    std::string_view popTheOneWith;
};

// clang-format off
inline constexpr auto game3BubbleOptions = std::to_array<BubbleOption>({
    {ContainerKind::bubble, "Images/popBubble", {284, 280}, 1, {0, 0}, 30, 100, {12, 4},
     "bubbleSound", "whichBubbleHas", "popTheBubbleWith"},
    {ContainerKind::balloon, "Images/popBalloon", {264, 340}, 2, {-1.5, 34}, 70, 100, {12, 4},
     "balloonSound", "whichBalloonHas", "popTheBalloonWith"},
    {ContainerKind::cloud, "Images/popCloud", {308, 300}, 1, {-2.5, -9}, 50, 30, {6, 2},
     "cloudSound", "whichCloudHas", "popTheCloudWith"},
});
// clang-format on

inline constexpr auto game3ImageOptions = std::to_array<ImageOption>({
    {"star", {176, 168}, 1, {0.5, 0.525}},
    {"block", {147, 140}, 5, {0.57, 0.54}},
    {"smallHeart", {148, 140}, 1, {0.5, 0.5}},
    {"yarn", {148, 140}, 4, {0.5, 0.5}},
    {"beachBall", {136, 136}, 5, {0.5, 0.5}},
});

} // namespace pemberlin::bubblePop
