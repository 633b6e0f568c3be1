/*
 * Turns a number into the path and size of its pictures. Plain digits are put together one by one,
 * while a decorated numeral is a single picture whose file name joins its set and its number, and
 * whose size comes from one table for all sets.
 */
#include "minigames/common/numerals.h"

namespace pemberlin {
namespace {

constexpr auto numberImages = std::to_array<NumberImage>({
    {{96, 188}, 1.05, 1},
    {{140, 188}, 1.05, 1},
    {{132, 176}, 1.05, 1},
    {{164, 188}, 1, 1},
    {{140, 176}, 1, 1},
    {{168, 184}, 1, 1},
    {{156, 180}, 1, 1},
    {{160, 180}, 1, 1},
    {{168, 184}, 1, 1},
    {{264, 184}, 0.8, 0.75},
});

std::string digitPath(int digit) {
    return "Images/" + std::to_string(digit) + "Digit.png";
}

std::string setName(NumeralSet set, int number) {
    switch (set) {
    case NumeralSet::shark: return "shark";
    case NumeralSet::aquarium: return "aquarium";
    // The penguin's 3 therefore loads `Images/colorful3.png`, its 4 `Images/penguin4.png`.
    case NumeralSet::penguin: return number == 2 || number == 3 || number == 8 ? "colorful" : "penguin";
    case NumeralSet::colorful: break;
    }
    return "colorful";
}

} // namespace

Node newDigits(Stage& stage, const Node& group, int number, DigitSize size) {
    if (number < 10) {
        return stage.newImage(group, digitPath(number), size.single);
    }
    Node pair = stage.newGroup(group);
    pair->anchorChildren = true;
    stage.newImage(pair, digitPath(number / 10), size.ofPair);
    // The second digit starts 0.8 of a width along, so the two boxes overlap by a fifth: 51.2 for
    // a width of 64.
    stage.newImage(pair, digitPath(number % 10), size.ofPair, {0.8 * size.ofPair.width, 0});
    return pair;
}

const NumberImage& numberImage(int number) {
    // Row 0 holds the numeral 1. A number outside 1 to 10 makes `at` throw, 0 included, since -1
    // becomes a huge index.
    return numberImages.at(static_cast<std::size_t>(number - 1));
}

NumeralSet numeralSetOf(Character character) {
    switch (character) {
    case Character::shark: return NumeralSet::shark;
    case Character::penguin: return NumeralSet::penguin;
    case Character::cat: break;
    }
    return NumeralSet::colorful;
}

Node newNumeral(Stage& stage, const Node& group, NumeralSet set, int number) {
    return stage.newImage(group, "Images/" + setName(set, number) + std::to_string(number) + ".png",
                          numberImage(number).size);
}

} // namespace pemberlin
