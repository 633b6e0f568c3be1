// Find the Number: the steps of its ladder, and the animations of its numerals.
#pragma once

#include "effects/animationInfo.h"
#include "minigames/common/draws.h"

#include <algorithm>

namespace pemberlin::findTheNumber {

enum class Mode {
    teachChoose, ///< a numeral is shown and named, and the child touches it
    teach,       ///< a demonstration, which ends by itself and earns no star
    choose,      ///< the child picks the asked numerals out among others
};

/// What a step leaves open is drawn for each turn.
inline constexpr std::nullopt_t drawn = std::nullopt;

/// The numerals that a turn asks for, one after the other.
struct Targets {
    int first = 1;
    std::optional<int> second{};
};

struct ModeOption {
    Mode mode;
    std::optional<Targets> numbers;

    // Of a `choose` step.
    std::optional<int> numChoices{};     ///< the targets included
    std::optional<Range> choicesRange{}; ///< where the others come from
    bool randomOrder = false;            ///< or else ascending
};

// clang-format off
inline constexpr auto game2ModeOptions = std::to_array<ModeOption>({
    {Mode::teachChoose, Targets{1}},
    {Mode::teach,       Targets{2}},
    {Mode::choose,      Targets{2},     2,     Range{1, 3},  false},
    {Mode::teach,       Targets{3}},
    {Mode::choose,      Targets{3, 2},  2,     Range{1, 3},  true},
    {Mode::teach,       Targets{4}},
    {Mode::choose,      Targets{4},     3,     Range{2, 4},  false},
    {Mode::teach,       Targets{5}},
    {Mode::choose,      Targets{5, 3},  3,     Range{1, 5},  true},
    {Mode::teach,       Targets{6}},
    {Mode::choose,      Targets{6},     3,     Range{4, 6},  false},
    {Mode::teach,       Targets{7}},
    {Mode::choose,      Targets{7, 5},  3,     Range{3, 7},  true},
    {Mode::teach,       Targets{8}},
    {Mode::choose,      Targets{8},     3,     Range{6, 8},  false},
    {Mode::teach,       Targets{9}},
    {Mode::choose,      Targets{9},     3,     Range{7, 9},  false},
    {Mode::teach,       Targets{10}},
    {Mode::choose,      Targets{10, 8}, 3,     Range{6, 10}, false},
    {Mode::choose,      drawn,          3,     drawn,        true},
    {Mode::choose,      drawn,          drawn, drawn,        true},
});
// clang-format on
static_assert(std::ranges::all_of(game2ModeOptions,
                                  [](const ModeOption& step) {
                                      return step.mode == Mode::choose || step.numbers;
                                  }),
              "a step that teaches names its number");

/// So many wins on the last step but one lead on to the last.
inline constexpr int game2LoopFourStart = 5;

inline constexpr AnimationInfo wiggleAnim{Animation::shake, Trail::none, 600ms};
inline constexpr std::array rewardAnims{wiggleAnim, AnimationInfo{Animation::spin, Trail::none, 600ms}};

} // namespace pemberlin::findTheNumber
