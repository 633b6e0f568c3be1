// What's Missing: the things on which the numbers are printed, and the rows that the turns ask for.
#pragma once

#include "engine/geometry.h"
#include "minigames/common/draws.h"

namespace pemberlin::whatsMissing {

struct SequenceImageOption {
    std::string_view id; ///< names its picture and its silhouette
    Size size;
    double numScale;
    Colour numColor;
    Point numOffset; ///< from the picture's centre
};

inline constexpr auto game9ImageOptions = std::to_array<SequenceImageOption>({
    {"Mug", {101.92, 90.16}, 0.65, Colour::from255(208, 0, 160), {-8, 8}},
    {"Egg", {98, 132}, 0.69, Colour::from255(87, 221, 255), {0, 2}},
    {"Pineapple", {98.8, 152}, 0.75, Colour::from255(255, 145, 0), {0, 20.5}},
    {"Tree", {104, 140}, 0.65, Colour::from255(255, 255, 251), {0, -1.5}},
    {"Mitten1", {98.8, 114}, 0.65, Colour::from255(255, 249, 255), {2, -15}},
    {"IceCream2", {104, 144}, 0.6, Colour::from255(255, 129, 0), {4, 12}},
});

/// The number on a whitened picture, whatever its kind.
inline constexpr Colour numColorWhiteBG = Colour::from255(200, 134, 254);

/// A row's places from left to right: 'o' shows its number, '_' is a gap.
using GapPattern = std::string_view;

/// Stands for one of `singleGapsOfFour`.
inline constexpr GapPattern anyOneOfFour{};

inline constexpr std::array<GapPattern, 4> singleGapsOfFour{"_ooo", "o_oo", "oo_o", "ooo_"};

struct Rung {
    Range startNum;
    GapPattern slots;
    int numChoices;
};

// clang-format off
inline constexpr auto rungs0 = std::to_array<Rung>({
    {{1}, "oo_", 2}, {{1}, "ooo_", 2}, {{1}, "___", 3},
    {{3}, "oo_", 2}, {{3}, "ooo_", 2}, {{4}, "___", 3},
});
inline constexpr auto rungs33 = std::to_array<Rung>({
    {{5}, "oo_", 2}, {{5}, "ooo_", 2}, {{5}, "___", 3},
    {{7}, "oo_", 2}, {{7}, "ooo_", 2}, {{8}, "___", 3},
});
inline constexpr auto rungs66 = std::to_array<Rung>({
    {{1}, "o_o", 2},    {{2}, anyOneOfFour, 2}, {{1, 2}, "____", 4},
    {{4, 6}, "oo_", 3}, {{5, 7}, "ooo_", 3},    {{5, 8}, "o_o", 3},
});
// clang-format on
inline constexpr Ladder<Rung> ladder{rungs0, rungs33, rungs66};

/// The three kinds of pattern from which the last stage draws, for one length of row.
struct PatternKinds {
    GapPattern onlyTheLast;
    GapPattern everyPlace;
    std::array<GapPattern, 6> mixed;
};

inline constexpr PatternKinds patternsOfThree{"oo_", "___", {"oo_", "o_o", "_oo", "_o_", "__o", "o__"}};
inline constexpr PatternKinds patternsOfFour{
    "ooo_", "____", {"ooo_", "oo_o", "o_oo", "__oo", "_o_o", "_oo_"}};

} // namespace pemberlin::whatsMissing
