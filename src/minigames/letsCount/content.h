// Let's Count: the kinds of item, and how many of them each turn shows.
#pragma once

#include "minigames/common/draws.h"
#include "minigames/common/imageOption.h"

namespace pemberlin::letsCount {

// clang-format off
inline constexpr auto game1ImageOptions = std::to_array<ImageOption>({
    {"cherry", {132, 164}, 1, {0.41, 0.68}, 0.9, "mmmm", "gulpShort",
     {Animation::disappear, Trail::juice, 110ms}},
    {"watermelon", {176, 152}, 1, {0.5, 0.49}, 0.9, "foodCrunch", "chomp",
     {Animation::disappear, Trail::juice, 110ms}},
    {"strawberry", {144, 168}, 1, {0.5, 0.55}, 1, "gulp", "chomp",
     {Animation::disappear, Trail::juice, 110ms}},
    {"raspberry", {147, 167}, 1, {0.5, 0.56}, 0.9, "spin", "",
     {Animation::spin, Trail::none, 870ms}},
    {"pineapple", {104, 168}, 1, {0.5, 0.635}, 0.9, "raceCar", "",
     {Animation::flyleft, Trail::dust, 1400ms}},
    {"orange", {159.6, 159.6}, 1, {0.5, 0.5}, 1, "gulp", "laughSilly3",
     {Animation::walkright, Trail::dust, 1200ms}},
    {"lemon", {133, 157.7}, 1, {0.5, 0.49}, 1, "boogaboogaShort", "",
     {Animation::shake, Trail::none, 1220ms}},
    {"pepper", {128, 166}, 3, {0.49, 0.59}, 1, "foodCrunch", "laughSillyB",
     {Animation::disappear, Trail::pepperSmoke, 110ms}},
    {"heart", {160, 140}, 1, {0.5, 0.5}, 1, "heartReward", "",
     {Animation::balloon, Trail::none, 700ms}},
    {"star", {176, 168}, 1, {0.5, 0.55}, 0.9, "starReward", "",
     {Animation::spin, Trail::none, 1400ms}},
    {"shirt", {168, 137}, 3, {0.465, 0.5}, 0.8, "cartoon2", "",
     {Animation::balloon, Trail::none, 1400ms}},
    {"book", {116, 160}, 3, {0.41, 0.52}, 0.9, "sneeze", "",
     {Animation::balloon, Trail::pepperSmoke, 200ms}},
    {"block", {147, 140}, 5, {0.57, 0.55}, 1, "cartoonWhistle", "",
     {Animation::walkright, Trail::dust, 700ms, {-65, 55}}},
    {"yarn", {148, 140}, 4, {0.5, 0.5}, 1, "sillyClick", "",
     {Animation::spin, Trail::none, 870ms}},
    {"mouse", {160, 109}, 1, {0.575, 0.5}, 0.8, "squeakToy", "",
     {Animation::balloon, Trail::none, 1200ms}},
    {"fish", {172, 125}, 6, {0.46, 0.525}, 0.8, "bubblesPassSound", "",
     {Animation::flyleft, Trail::bubbler, 1400ms, {100, 0}}},
    {"beachBall", {136, 136}, 5, {0.5, 0.5}, 1, "corner", "beachBallReward",
     {Animation::hop, Trail::none, 870ms}},
    {"apple", {144, 148}, 1, {0.5, 0.6}, 0.9, "appleReward", "chomp",
     {Animation::balloon, Trail::juice, 100ms}},
});
// clang-format on

inline constexpr std::array rungs0{1, 2, 3, 4};
// Overlaps the row before in 2, 3 and 4, and the row after in 5 and 6, so a change of row need not
// change the number of items.
inline constexpr std::array rungs33{2, 3, 4, 5, 6};
// Ten is the upper limit for an entry. LetsCountTurn uses the number to pick a row of
// gameImagePositions and a scale, and gameImageScale has ten scales and throws for anything beyond
// them. An entry of 0 would fail there too.
inline constexpr std::array rungs66{5, 6, 7, 8, 9, 10};
// loadGame asks this for a rung by the lesson's stage and current game. A rung of 4 narrows the
// draw to exactly four items, whereas no rung leaves the draw open to the whole of oneToTen. The
// three rows hold 4, 5 and 6 entries, so an index that fits the last row may run past the end of
// the first.
inline constexpr Ladder<int> ladder{rungs0, rungs33, rungs66};

} // namespace pemberlin::letsCount
