// Puzzle Fun: where the slots stand, and where the numerals come to rest after the blast.
#pragma once

#include "core/screenMetrics.h"

#include <array>
#include <span>
#include <string_view>

namespace pemberlin::puzzleFun {

inline constexpr Point boardCentre{halfW + 90, halfH};

/// Counted from `boardCentre`. The factor multiplies the numeral's own scale.
struct Place {
    Point at;
    double rotation;
    double factor;
};

struct Spot {
    Place usual;
    Place phone960;

    constexpr const Place& on(LayoutClass layout) const {
        return layout == LayoutClass::phone960 ? phone960 : usual;
    }
};

/// What the slot of an unusually wide or narrow numeral needs to sit well among the others.
struct Adjustment {
    double factor = 1;
    Point shift{};
};

struct Arrangement {
    std::span<const Spot> slots;

    /// The scatter places, known by letters from A on, and the sets of them that look well together.
    std::span<const Spot> places;
    std::span<const std::string_view> sets;
    std::string_view setWithDistractors;

    Adjustment forTen{};
    Adjustment forOne{};
};

// Two numerals that stand in one line, in their slots or where the blast leaves them, keep room enough
// between them that they never read as one number: the boards of three and of four are drawn no larger than
// that allows, and the places for turns with distractors leave out one of each two that stand side by side.
// clang-format off
inline constexpr auto slotsOfOne = std::to_array<Spot>({
    {{{8, 7}, -1, 1.1}, {{8, 7}, -1, 1}},
});
inline constexpr auto placesOfOne = std::to_array<Spot>({
    {{{-138, -99}, -10, 0.6}, {{-138, -89}, -10, 0.58}},     // A
    {{{-63, -120}, 1, 0.28}, {{-63, -120}, 1, 0.26}},        // B
    {{{-90, -11}, 3, 0.3}, {{-90, -11}, 3, 0.3}},            // C
    {{{60, -115}, -2, 0.28}, {{80, -95}, -2, 0.28}},         // D
    {{{115, -85}, 3, 0.33}, {{115, -85}, 3, 0.33}},          // E
    {{{120, -2}, 5, 0.34}, {{120, -2}, 5, 0.34}},            // F
    {{{-85, 138}, -13, 0.32}, {{-85, 118}, -13, 0.32}},      // G
    {{{-25, 142}, 7, 0.27}, {{-25, 135}, 7, 0.27}},          // H
    {{{25, 140}, -4, 0.26}, {{25, 128}, -4, 0.25}},          // I
    {{{60, -115}, -2, 0.28}, {{60, -95}, -2, 0.28}},         // J
});
inline constexpr auto setsOfOne = std::to_array<std::string_view>(
    {"A", "B", "C", "D", "E", "F", "G", "H", "I"});
inline constexpr Arrangement single{
    slotsOfOne, placesOfOne, setsOfOne, "ABCJEFGHI"};

inline constexpr auto slotsOfTwo = std::to_array<Spot>({
    {{{55, -40}, 4, 0.7}, {{55, -40}, 4, 0.67}},
    {{{-30, 85}, 6, 0.7}, {{-30, 85}, 6, 0.67}},
});
inline constexpr auto placesOfTwo = std::to_array<Spot>({
    {{{57, 65}, 4, 0.26}, {{57, 55}, 4, 0.26}},              // A
    {{{-110, 140}, 5, 0.26}, {{-110, 120}, 5, 0.26}},        // B
    {{{-110, -105}, 8, 0.5}, {{-110, -105}, 8, 0.45}},       // C
    {{{-20, -60}, 5, 0.4}, {{-20, -60}, 5, 0.38}},           // D
    {{{53, 115}, -8, 0.28}, {{53, 110}, -8, 0.25}},          // E
    {{{-90, -15}, -3, 0.28}, {{-90, -15}, -3, 0.28}},        // F
});
inline constexpr auto setsOfTwo = std::to_array<std::string_view>(
    {"AC", "CD", "CE", "CF", "BC", "DE", "DF", "AD", "BD", "BE", "EF", "AE", "AF", "BF", "AB"});
inline constexpr Arrangement pair{
    slotsOfTwo, placesOfTwo, setsOfTwo, "ABCDEF", {1.4, {10, 0}}};

inline constexpr auto slotsOfThree = std::to_array<Spot>({
    {{{-85, -75}, 5, 0.53}, {{-85, -70}, 5, 0.52}},
    {{{35, -65}, -6, 0.53}, {{35, -60}, -6, 0.55}},
    {{{0, 80}, -2, 0.53}, {{0, 75}, -2, 0.55}},
});
inline constexpr auto placesOfThree = std::to_array<Spot>({
    {{{80, 45}, 5, 0.35}, {{80, 45}, 5, 0.31}},              // A
    {{{-84, 125}, -6, 0.45}, {{-84, 110}, -6, 0.41}},        // B
    {{{125, -65}, 3, 0.38}, {{125, -65}, 3, 0.34}},          // C
    {{{-155, -80}, -5, 0.4}, {{-155, -80}, -5, 0.36}},       // D
});
inline constexpr auto setsOfThree = std::to_array<std::string_view>(
    {"ABD", "BCD", "ACD", "ABC"});
inline constexpr Arrangement triangle{
    slotsOfThree, placesOfThree, setsOfThree, "ABCD", {1.5, {-5, 0}}};

inline constexpr auto slotsOfSquare = std::to_array<Spot>({
    {{{-55, -60}, -3, 0.4}, {{-55, -60}, -3, 0.4}},
    {{{40, -60}, 5, 0.4}, {{40, -60}, 5, 0.4}},
    {{{-55, 60}, 3, 0.4}, {{-55, 60}, 3, 0.4}},
    {{{40, 60}, -2, 0.4}, {{40, 60}, -2, 0.4}},
});
inline constexpr auto placesOfSquare = std::to_array<Spot>({
    {{{-175, -90}, -5, 0.35}, {{-175, -90}, -5, 0.35}},      // A
    {{{115, -100}, -4, 0.24}, {{115, -100}, -4, 0.24}},      // B
    {{{125, 20}, 4, 0.31}, {{125, 20}, 4, 0.31}},            // C
    {{{50, 135}, -3, 0.21}, {{50, 135}, -3, 0.21}},          // D
    {{{-115, -125}, -5, 0.24}, {{-115, -125}, -5, 0.24}},    // E
    {{{-120, -40}, 5, 0.3}, {{-120, -40}, 5, 0.3}},          // F
    {{{125, -45}, -4, 0.24}, {{125, -45}, -4, 0.24}},        // G
    {{{-10, 145}, 3, 0.21}, {{-10, 145}, 3, 0.21}},          // H
    {{{-114, 135}, -5, 0.3}, {{-114, 130}, -5, 0.25}},       // I
    {{{-50, 145}, -3, 0.21}, {{-50, 140}, -3, 0.2}},         // J
    {{{-175, -90}, -5, 0.36}, {{-175, -90}, -5, 0.36}},      // K
});
inline constexpr auto setsOfSquare = std::to_array<std::string_view>(
    {"ABCD", "CFHK", "EHIK", "CDEI", "BCEH", "DFGJ"});
inline constexpr Arrangement square{
    slotsOfSquare, placesOfSquare, setsOfSquare, "ABCDEFGHI", {1.6, {15, 0}}};

inline constexpr auto slotsOfDiamond = std::to_array<Spot>({
    {{{-55, 20}, 3, 0.5}, {{-60, 20}, 3, 0.44}},
    {{{105, -10}, -5, 0.51}, {{90, -10}, -5, 0.45}},
    {{{20, -80}, -4, 0.52}, {{5, -75}, -4, 0.46}},
    {{{30, 100}, -3, 0.53}, {{25, 85}, -3, 0.47}},
});
inline constexpr auto placesOfDiamond = std::to_array<Spot>({
    {{{-57, -90}, 4, 0.32}, {{-70, -90}, 4, 0.32}},          // A
    {{{117, -100}, -6, 0.26}, {{117, -90}, -6, 0.26}},       // B
    {{{15, 11}, 4, 0.28}, {{15, 6}, 4, 0.28}},               // C
    {{{-52, 140}, -5, 0.25}, {{-52, 130}, -5, 0.25}},        // D
    {{{-130, -80}, 2, 0.27}, {{-143, -95}, 2, 0.27}},        // E
    {{{-120, -30}, 4, 0.27}, {{-120, -30}, 4, 0.27}},        // F
    {{{80, -105}, 5, 0.2}, {{70, -105}, 5, 0.2}},            // G
    {{{-100, 95}, 5, 0.28}, {{-100, 90}, 5, 0.28}},          // H
});
inline constexpr auto setsOfDiamond = std::to_array<std::string_view>(
    {"ABCD", "CEGH", "BCDE", "ABDF", "CFGH"});
inline constexpr Arrangement diamond{
    slotsOfDiamond, placesOfDiamond, setsOfDiamond, "ABCDEFH", {1.5, {-10, 5}}, {1, {-6, 0}}};
// clang-format on

} // namespace pemberlin::puzzleFun
