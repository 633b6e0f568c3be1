// Tally Up: where the items lie, with the numerals below them, and how large both are.
#pragma once

#include "minigames/common/byCount.h"
#include "minigames/common/minigameTurn.h"

namespace pemberlin::tallyUp {

inline constexpr ByLayout<GroupPlacement> groupPlacements{
    {1, {0, 0}, -7}, {0.93, {30, 20}, 10}, {1, {30, 10}, -2}};

struct Placement {
    Point at;      ///< from `playOrigin`
    double factor; ///< on the scale for so many
    double rotation = 0;
};

constexpr double gameImageScale(int numImages) {
    return std::array{0.95, 0.79, 0.61, 0.48, 0.42, 0.45, 0.45, 0.45, 0.4, 0.4}.at(numImages - 1);
}

/// Small enough that, where they stand, two numerals side by side keep a clear gap and never read as one
/// number, as a 9 beside a 10 would read "910", yet no smaller: four still leave twice the room that parts
/// the 1 from the 0 of a 10, and the 10 stays large enough for a small finger.
constexpr double gameChoiceScale(int numChoices) {
    return std::array{0.85, 0.6, 0.46, 0.4}.at(numChoices - 1);
}

/// Added to the scale of the narrowest and of the widest numeral.
constexpr double numChoiceScale(int number) {
    if (number == 1) {
        return 0.04;
    }
    return number == 10 ? -0.0575 : 0;
}

// clang-format off
inline constexpr ByCount<Placement> gameImagePositions{
    {{{0, -41}, 0.95, -3}},
    {{{-47, -36}, 0.91, -4}, {{79, -55}, 0.87, 5}},
    {{{-88, -56}, 0.78, 9}, {{5, -27}, 0.95, 4}, {{102, -53}, 0.88, 5}},
    {{{-104, -80}, 0.85, -3}, {{-33, -46}, 0.95, 0}, {{42, -65}, 0.9, 3}, {{114, -50}, 0.85, -2}},
    {{{-80, -93}, 0.99, -3}, {{3, -78}, 0.97, 3}, {{85, -76}, 0.95, 0}, {{-45, -10}, 0.99, 3},
     {{45, -6}, 0.92, -3}},
    {{{-85, -98}, 1, -3}, {{1, -85}, 0.95, 3}, {{83, -87}, 0.85, -3}, {{-85, -23}, 0.9, 3},
     {{0, -7}, 1, -3}, {{85, -12}, 0.9, 3}},
    {{{-125, -93}, 1, -3}, {{-40, -89}, 0.8, 3}, {{40, -80}, 0.97, 0}, {{125, -85}, 0.86, -3},
     {{-80, -14}, 0.82, 0}, {{0, 0}, 0.99, 3}, {{82, -4}, 0.82, -3}},
    {{{-111, -93}, 0.95, -3}, {{-40, -88}, 0.75, 3}, {{28, -80}, 0.85, -3}, {{96, -84}, 0.75, 0},
     {{-96, -21}, 0.75, -3}, {{-25, -13}, 0.95, 0}, {{50, -9}, 0.85, 3}, {{119, -20}, 0.8, -3}},
    {{{-110, -84}, 0.9, -3}, {{-54, -78}, 0.7, 3}, {{1, -71}, 0.8, -3}, {{62, -79}, 0.9, 0},
     {{120, -72}, 0.7, -3}, {{-80, -26}, 0.7, 0}, {{-22, -13}, 0.9, -3}, {{40.5, -15}, 0.8, -3},
     {{95, -23}, 0.7, 0}},
    {{{-104, -77}, 0.9, 0}, {{-45, -80}, 0.7, 0}, {{10, -70}, 0.8, 0}, {{71.5, -80}, 0.9, 0},
     {{130, -78}, 0.7, 0}, {{-100, -17}, 0.8, 0}, {{-45, -26}, 0.7, 0}, {{14, -10}, 0.9, 0},
     {{73, -20}, 0.7, 0}, {{128, -22}, 0.8, 0}},
};

inline constexpr ByCount<Placement> gameChoicePositions{
    {{{-50, 110}, 0.9}, {{63, 95}, 0.8}},
    {{{-77, 97}, 0.87}, {{18, 116}, 0.9}, {{111, 80}, 0.85}},
    {{{-92, 88}, 0.7}, {{-19, 100}, 0.9}, {{53, 90}, 0.8}, {{115, 77}, 0.7}},
};
// clang-format on

/// Where the right numeral flies to.
struct AnswerPose {
    Point at;
    double xScale;
    double yScale;
};

inline constexpr ByLayout<AnswerPose> answerPoses{{{playOrigin.x, halfH + 90}, 0.75, 0.75},
                                                  {{playOrigin.x, halfH + 75}, 0.7, 0.7},
                                                  {{playOrigin.x, halfH + 85}, 0.7, 0.73}};

} // namespace pemberlin::tallyUp
