/*
 * Builds the gate's backdrop and keypad and works out where each digit lies. `KeyPlace` is the one
 * source of the keypad's order: the keys, the hand cursor and the steps between neighbours all go
 * through it. Everything is built once in the constructor and left at alpha 0, with the nodes that
 * change later kept as members.
 */
#include "parents/gateBoard.h"

#include "core/screenMetrics.h"

namespace pemberlin {
namespace {

constexpr Colour orange = Colour::from255(255, 132, 35);
constexpr Colour blue = Colour::from255(0, 158, 255);

constexpr std::string_view keyImage = "Images/UI/parentalGateButton.png";
constexpr Size keySize{52, 52};
constexpr double keySpacing = 54;
constexpr int columns = 5;
constexpr int rows = 2;

/// The keypad reads 1 2 3 4 5 over 6 7 8 9 0.
struct KeyPlace {
    int column;
    int row;

    // Adding 9 instead of subtracting 1 puts 0 last without a negative remainder: 1 gives index 0,
    // 0 gives index 9, and 7 gives index 6, which is column 1 of row 1. `digit` reverses this: 5 +
    // 1 + 1 is 7.
    static constexpr KeyPlace of(int digit) {
        const int index = (digit + 9) % 10;
        return {index % columns, index / columns};
    }

    constexpr int digit() const { return (row * columns + column + 1) % 10; }
    // Column 2 lands on `halfW`, so the five columns are centred on the stage.
    constexpr Point centre() const {
        return {halfW - 108 + keySpacing * column, halfH + 51.5 + keySpacing * row};
    }
};

/// From a key's centre to its label's, by digit.
constexpr auto labelOffsets = std::to_array<Point>(
    {{0, 1}, {0, 1}, {1.5, 1}, {1.5, 1}, {0, 1}, {1, 1}, {0, 1}, {1.7, 2.2}, {0, 1}, {0, 1}});

void addCloseMark(Stage& stage, const Node& group) {
    constexpr Point place{halfW + 160, halfH - 144};
    const Node button = stage.newImage(group, keyImage, keySize, place);
    button->setScale(0.75);
    button->tint = Colour::from255(255, 96, 32);
    stage.newImage(group, "Images/UI/upfrontXButtonX.png", {20, 20}, place);
}

} // namespace

GateBoard::GateBoard(Stage& stage, const std::string& font, bool isTV)
    : gateBG(stage.newImage("Images/UI/iapMenuBG.png", {840, 384}, stageCentre)),
      parentalGateGroup(stage.newGroup()) {
    const Node& group = parentalGateGroup;
    // Takes the style by value, so one style can serve many texts while the font is filled in
    // here.
    const auto write = [&](std::string_view words, TextStyle style, Colour colour, Point at) {
        style.font = font;
        Node text = stage.newText(group, words, std::move(style), at);
        text->tint = colour;
        return text;
    };

    stage.newImage(group, "Images/UI/parentalGateBackground.png", {344, 312}, stageCentre);
    if (!isTV) {
        addCloseMark(stage, group);
    }
    write("PARENTS ONLY", {.size = 27}, orange, {halfW, halfH - 116});
    write("enter the numbers below", {.size = 16}, orange, {halfW, halfH - 90.5});
    gateNumberWords =
        write("", {.size = 24, .width = 400, .align = Align::centre}, blue, {halfW, halfH - 51});

    stage.newImage(group, "Images/UI/parentalGateTextbox.png", {224, 52}, {halfW, halfH - 6});
    stage.newImage(group, "Images/UI/parentalGateTextboxUnderlines.png", {144, 8}, {halfW, halfH + 13});
    // The three slots stand at 52 to the left of the middle, in the middle, and 52 to the right,
    // in line with the order of entry in the array.
    for (double x = halfW - 52; Node & slot : gateNumbers) {
        slot = write("", {.size = 33}, blue, {x, halfH - 6});
        x += 52;
    }

    // The font's digits sit low on their line. At the top of a taller box they come to the middle of the cap.
    const TextStyle keyLabel{.size = 32, .height = 48, .lineSpacing = 39};
    // Each key is added before its label, so that the label lies on top.
    for (int digit = 0; digit <= 9; ++digit) {
        const Point centre = KeyPlace::of(digit).centre();
        gateNumberButtons.at(digit) = stage.newImage(group, keyImage, keySize, centre);
        gateNumberButtons.at(digit)->tint = blue;
        write(std::to_string(digit), keyLabel, Colour{}, centre + labelOffsets.at(digit));
    }

    gateCursor = stage.newImage(group, "Images/UI/cursorHand.png", {59, 59});
    // The cursor has an alpha of its own, so showing the group does not by itself bring up the
    // hand.
    gateBG->alpha = group->alpha = gateCursor->alpha = 0;
}

// The order matters: the backdrop goes first, or it would cover the keypad.
void GateBoard::toFront() const {
    gateBG->toFront();
    parentalGateGroup->toFront();
}

void GateBoard::pointAt(int digit) const {
    gateCursor->moveTo(KeyPlace::of(digit).centre() + Point{23, 28.5});
}

// Expects a digit from 0 to 9. Left adds one less than the number of columns, so that column 0
// wraps to 4 and not to -1. With two rows, up and down are the same step. Left of 1 is 5, right of
// 0 is 6, and up from 3 is 8.
int neighbourOf(int digit, Direction direction) {
    KeyPlace place = KeyPlace::of(digit);
    switch (direction) {
    case Direction::left: place.column = (place.column + columns - 1) % columns; break;
    case Direction::right: place.column = (place.column + 1) % columns; break;
    case Direction::up:
    case Direction::down: place.row = (place.row + 1) % rows; break;
    }
    return place.digit();
}

} // namespace pemberlin
