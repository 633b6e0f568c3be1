// The ways in which the games choose a turn's numbers. Every draw ends, whatever the generator gives.
#pragma once

#include "core/games.h"
#include "engine/random.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace pemberlin {

/// Whole numbers from `least` to `greatest`, both included.
struct Range {
    int least = 1;
    int greatest = least;

    constexpr int size() const { return greatest - least + 1; }
    constexpr bool contains(int value) const { return value >= least && value <= greatest; }

    /// The part of this range that lies no further than `reach` from `middle`.
    constexpr Range near(int middle, int reach) const {
        return {std::max(least, middle - reach), std::min(greatest, middle + reach)};
    }

    int draw(Random& random) const { return random.between(least, greatest); }
};

inline constexpr Range oneToTen{1, 10};

/// Any number of the range that is not taken, each as likely as the other; nothing when all are taken.
std::optional<int> drawFree(Random& random, Range range, std::span<const int> taken);

/// Adds different numbers of the range to `numbers` until it holds `count`, or the range has no more.
void fillWithFree(Random& random, Range range, std::vector<int>& numbers, int count);

/// Draws a number that is not in `history`, and adds it. A history that is as long as the range is first cut
/// to its last `kept` entries, so that every number comes once before any comes again.
int drawWithoutRepeat(Random& random, Range range, std::vector<int>& history, int kept = 0);

/// A game's difficulty, turn by turn, at each stage below the last. The last stage draws its turns instead.
template <typename Rung> struct Ladder {
    std::span<const Rung> stage0;
    std::span<const Rung> stage33;
    std::span<const Rung> stage66;

    /// Turn k, counted from 1, takes rung k; the last rung serves every later turn too.
    constexpr std::optional<Rung> rungFor(ProgressStage stage, int turn) const {
        if (stage == ProgressStage::stage100) {
            return std::nullopt;
        }
        const auto rungs = std::array{stage0, stage33, stage66}.at(indexOf(stage));
        return rungs[std::min(static_cast<std::size_t>(turn), rungs.size()) - 1];
    }
};

} // namespace pemberlin
