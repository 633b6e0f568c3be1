/*
 * Holds the fixed data of the three guides and picks one by character. Puppet turns each table
 * into pictures in the order of its rows, so an earlier row lies behind a later one. A design
 * holds a span into its table, not a copy; both have static storage, so the reference from
 * designOf stays valid.
 */
#include "effects/puppetDesigns.h"

#include <array>

namespace pemberlin {
namespace {

using enum PuppetPart;

// The pupils' place is that of the look to the right. Puppet takes off 14 for the straight look:
// here 16 - 14 = 2, close to the eyes' 0.
constexpr auto catPictures = std::to_array<PuppetPicture>({
    {tail, "Images/Characters/catTailV2.png", {104, 244}, {-140, 22}},
    {body, "Images/Characters/catBodyV2.png", {368, 432}, {13, 0}},
    {blink, "Images/Characters/catEyesClosedV2.png", {124, 36}, {5, -105}},
    {smile, "Images/Characters/catMouth1V2.png", {152, 88}, {-2, -43}},
    {eyes, "Images/Characters/catEyesV2.png", {128, 72}, {0, -100}},
    {pupils, "Images/Characters/catEyesPupilsV2.png", {72, 32}, {16, -105}},
    {underLids, "Images/Characters/catUnderLidsV2.png", {104, 40}, {3, -80}},
    {leftBrow, "Images/Characters/catBrow1V2.png", {48, 36}, {-37, -130}},
    {rightBrow, "Images/Characters/catBrow2V2.png", {52, 28}, {31, -140}},
    {nose, "Images/Characters/catNoseV2.png", {68, 48}, {14, -67}},
});

// Tail and nose are absent, so their nodes stay empty and Puppet::breathe passes over them. Puppet
// uses eyes, pupils, blink, underLids and both brows without a test, so every table must have
// them.
constexpr auto penguinPictures = std::to_array<PuppetPicture>({
    {body, "Images/Characters/penguinBody.png", {335, 396}, {0, 0}},
    {blink, "Images/Characters/penguinEyesClosed.png", {124, 32}, {5, -105}},
    {eyes, "Images/Characters/penguinEyes.png", {140, 84}, {5, -105}},
    {pupils, "Images/Characters/penguinEyesPupils.png", {84, 32}, {21, -110}},
    {underLids, "Images/Characters/penguinUnderLids.png", {112, 32}, {9, -77}},
    {leftBrow, "Images/Characters/penguinBrow1.png", {52, 44}, {-51, -136}},
    {rightBrow, "Images/Characters/penguinBrow2.png", {52, 28}, {43, -155}},
    {smile, "Images/Characters/penguinMouth1.png", {72, 72}, {20, -64}},
});

// The smile comes before the eyes and so lies behind them; the penguin's comes last and lies in
// front.
constexpr auto sharkPictures = std::to_array<PuppetPicture>({
    {body, "Images/Characters/sharkBody.png", {376, 404}, {0, -2}},
    {blink, "Images/Characters/sharkEyesClosed.png", {124, 48}, {21, -127}},
    {smile, "Images/Characters/sharkMouth1.png", {240, 148}, {62, -21.5}},
    {eyes, "Images/Characters/sharkEyes.png", {136, 88}, {15, -123}},
    {pupils, "Images/Characters/sharkEyesPupils.png", {76, 40}, {27, -131}},
    {underLids, "Images/Characters/sharkUnderLids.png", {108, 44}, {24, -102}},
    {leftBrow, "Images/Characters/sharkBrow1.png", {40, 52}, {-47, -170}},
    {rightBrow, "Images/Characters/sharkBrow2.png", {40, 32}, {23, -184}},
});

// Shared by all three designs, so a change here moves every guide.
constexpr PuppetLayout onWide{0.87, 70, {70, 450}};

constexpr PuppetDesign cat{
    .pictures = catPictures,
    .happyLeftBrowLift = 12,
    .happyRightBrowLift = 12,
    .happyRightBrowRotation = 0,
    .underLidsShowSurprise = false,
    .layouts = {{0.725, 70, {120, 440}}, {0.7, 70, {118, 430}}, onWide},
};

constexpr PuppetDesign penguin{
    .pictures = penguinPictures,
    .happyLeftBrowLift = 15,
    .happyRightBrowLift = 16,
    .happyRightBrowRotation = 0,
    .underLidsShowSurprise = false,
    .layouts = {{0.725, 65, {120, 432}}, {0.72, 70, {120, 430}}, onWide},
};

// With underLidsShowSurprise true, Puppet starts with the under-lids hidden; the other two guides
// start with them shown.
constexpr PuppetDesign shark{
    .pictures = sharkPictures,
    .happyLeftBrowLift = 2,
    .happyRightBrowLift = 2,
    .happyRightBrowRotation = -15,
    .underLidsShowSurprise = true,
    .layouts = {{0.7, 70, {118, 432}}, {0.7, 70, {118, 432}}, onWide},
};

} // namespace

// Any character other than cat and shark gets the penguin.
const PuppetDesign& designOf(Character character) {
    if (character == Character::cat) {
        return cat;
    }
    return character == Character::shark ? shark : penguin;
}

} // namespace pemberlin
