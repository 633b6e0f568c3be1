// Tally Up: the kinds of item, and how many items and numerals each turn shows.
#pragma once

#include "minigames/common/draws.h"
#include "minigames/common/imageOption.h"

namespace pemberlin::tallyUp {

// clang-format off
inline constexpr auto game7ImageOptions = std::to_array<ImageOption>({
    {"beachBall", {136, 136}, 5, {0.5, 0.5}, 1, "spin", "",
     {Animation::spin, Trail::none, 1000ms}},
    {"star", {176, 168}, 1, {0.5, 0.55}, 1, "starReward", "",
     {Animation::spin, Trail::none, 1400ms}},
    {"yarn", {148, 140}, 4, {0.5, 0.5}, 1, "sillyClick", "",
     {Animation::spin, Trail::none, 870ms}},
    {"book", {116, 160}, 3, {0.41, 0.52}, 1, "sneeze", "",
     {Animation::balloon, Trail::pepperSmoke, 200ms}},
    {"mouse", {160, 109}, 1, {0.575, 0.5}, 1, "squeakToy", "",
     {Animation::balloon, Trail::none, 1200ms}},
    {"fish", {-172, 125}, 5, {0.57, 0.525}, 1, "bubblesPassSound", "",
     {Animation::flyright, Trail::bubbler, 1400ms, {100, 0}}},
    {"block", {147, 140}, 5, {0.57, 0.55}, 1, "cartoonWhistle", "",
     {Animation::walkright, Trail::dust, 700ms, {-65, 55}}},
    {"car", {-176, 128}, 1, {0.41, 0.52}, 1, "raceCar", "",
     {Animation::flyleft, Trail::dust, 1400ms, {-1, 1}}},
    {"cherry", {132, 164}, 1, {0.41, 0.68}, 1, "mmmm", "gulpShort",
     {Animation::disappear, Trail::juice, 110ms}},
    {"watermelon", {176, 152}, 1, {0.5, 0.49}, 1, "foodCrunch", "chomp",
     {Animation::disappear, Trail::juice, 110ms}},
    {"strawberry", {144, 168}, 1, {0.5, 0.55}, 1, "gulp", "chomp",
     {Animation::disappear, Trail::juice, 110ms}},
    {"raspberry", {147, 167}, 1, {0.5, 0.56}, 1, "spin", "",
     {Animation::spin, Trail::none, 870ms}},
    {"pineapple", {104, 168}, 1, {0.5, 0.635}, 1, "raceCar", "",
     {Animation::flyleft, Trail::dust, 1400ms}},
    {"orange", {168, 168}, 1, {0.5, 0.5}, 1, "gulp", "laughSilly3",
     {Animation::walkright, Trail::dust, 1200ms}},
    {"lemon", {140, 166}, 1, {0.5, 0.49}, 1, "boogaboogaShort", "",
     {Animation::shake, Trail::none, 1220ms}},
    {"pepper", {128, 166}, 3, {0.49, 0.59}, 1, "foodCrunch", "laughSillyB",
     {Animation::disappear, Trail::pepperSmoke, 110ms}},
    {"heart", {160, 140}, 1, {0.5, 0.5}, 1, "heartReward", "",
     {Animation::balloon, Trail::none, 700ms}},
    {"shirt", {168, 137}, 3, {0.465, 0.5}, 1, "cartoon2", "",
     {Animation::balloon, Trail::none, 1400ms}},
});
// clang-format on

struct Rung {
    // Bounds the number of items, which is also the right answer: {2, 3} gives two or three. The
    // total picks the row of gameImagePositions in the turn, so a new rung needs a total that the
    // layout has places for.
    Range numImages;
    // The right numeral is among them, so 3 offers two wrong ones. The count picks the row of
    // gameChoicePositions, which needs a place for each numeral.
    int numChoices;
};

// One total at a time from 1 to 4, with two numerals each; the last rung adds a third numeral but
// stays with 2 or 3 items.
inline constexpr auto rungs0 = std::to_array<Rung>({{{1}, 2}, {{2}, 2}, {{3}, 2}, {{4}, 2}, {{2, 3}, 3}});
// The same climb for 5 to 8, though here the last rung spans all four totals.
inline constexpr auto rungs33 = std::to_array<Rung>({{{5}, 2}, {{6}, 2}, {{7}, 2}, {{8}, 2}, {{5, 8}, 3}});
// The tables differ in length: this one has three rungs, the others five. Its last rung reaches
// back down to 5.
inline constexpr auto rungs66 = std::to_array<Rung>({{{9}, 2}, {{10}, 2}, {{5, 10}, 3}});
// The order matters: the tables go from the smallest totals to the largest.
inline constexpr Ladder<Rung> ladder{rungs0, rungs33, rungs66};

} // namespace pemberlin::tallyUp
