// Numbers as pictures: plain white digits for the game to tint, and the large decorated numerals.
#pragma once

#include "core/games.h"
#include "engine/stage.h"

namespace pemberlin {

struct DigitSize {
    Size single;
    Size ofPair; ///< each digit of 10 or 11

    constexpr DigitSize times(double factor) const {
        return {{single.width * factor, single.height * factor},
                {ofPair.width * factor, ofPair.height * factor}};
    }
};

inline constexpr DigitSize bubbleDigits{{60, 92}, {64, 88}};
inline constexpr DigitSize stampDigits{{48, 73.6}, {51.2, 70.4}};

/// One digit, or a group of two that is anchored at its centre. Colour it with `tintAll`.
Node newDigits(Stage& stage, const Node& group, int number, DigitSize size);

enum class NumeralSet { colorful, shark, penguin, aquarium };

/// The numerals 1 to 10 have the same measures in every set.
struct NumberImage {
    Size size;
    double tScale; ///< its scale when it stands alone
    double cScale; ///< its factor among others
};

const NumberImage& numberImage(int number);

/// The shark has numerals of its own, and so has the penguin but for 2, 3 and 8.
NumeralSet numeralSetOf(Character character);

/// A decorated numeral at scale 1. One that its set lacks is taken from the colourful set.
Node newNumeral(Stage& stage, const Node& group, NumeralSet set, int number);

} // namespace pemberlin
