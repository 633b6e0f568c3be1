// Peek a Boo: the number that each turn asks for, and the others that hide with it.
#pragma once

#include "minigames/common/draws.h"

namespace pemberlin::peekABoo {

struct Rung {
    int findNumber;
    int numWrongChoices = 0;
    Range wrongRange{};
};

inline constexpr auto rungs0 = std::to_array<Rung>({{1}, {2}, {3}, {4, 1, {1, 3}}});
inline constexpr auto rungs33 =
    std::to_array<Rung>({{3, 1, {1, 4}}, {4, 2, {1, 3}}, {5}, {6, 1, {1, 5}}, {7}});
inline constexpr auto rungs66 =
    std::to_array<Rung>({{5, 1, {1, 4}}, {6, 2, {1, 5}}, {7, 1, {1, 6}}, {8}, {9, 1, {1, 8}}, {10}});
inline constexpr Ladder<Rung> ladder{rungs0, rungs33, rungs66};

} // namespace pemberlin::peekABoo
