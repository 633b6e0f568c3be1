// Puzzle Fun: the slots' pictures, the numerals' celebrations, and the board that each turn has.
#pragma once

#include "effects/animationInfo.h"
#include "minigames/common/draws.h"

namespace pemberlin::puzzleFun {

struct SlotNumberImage {
    Size size;
    double scale = 1; ///< of the numeral too
};

constexpr SlotNumberImage slotNumber(int number) {
    constexpr auto slotNumbers = std::to_array<SlotNumberImage>({
        {{92, 184}},
        {{140, 176}},
        {{132, 180}},
        {{168, 184}},
        {{140, 180}},
        {{168, 188}},
        {{152, 176}},
        {{160, 180}},
        {{164, 184}},
        {{272, 184}, 0.55},
    });
    return slotNumbers.at(number - 1);
}

inline constexpr auto game5RewardAnim = std::to_array<AnimationInfo>({
    {Animation::shake, Trail::none, 4000ms},
    {Animation::spin, Trail::none, 700ms},
    {Animation::balloon, Trail::none, 4000ms},
});

struct Rung {
    Range range; ///< of the numerals that have a slot
    int numSlots;
    int incorrectChoices = 0; ///< the distractors: numerals without a slot
};

inline constexpr auto rungs0 = std::to_array<Rung>({{{1, 1}, 1}, {{2, 3}, 2}, {{4, 5}, 2, 1}, {{1, 5}, 3}});
inline constexpr auto rungs33 =
    std::to_array<Rung>({{{6, 7}, 2}, {{1, 7}, 3}, {{8, 10}, 3}, {{1, 5}, 2, 1}, {{6, 10}, 2, 2}});
inline constexpr auto rungs66 = std::to_array<Rung>(
    {{oneToTen, 3}, {oneToTen, 2, 2}, {{6, 10}, 3}, {{6, 10}, 2, 2}, {oneToTen, 3}, {oneToTen, 3, 1}});
inline constexpr Ladder<Rung> ladder{rungs0, rungs33, rungs66};

} // namespace pemberlin::puzzleFun
