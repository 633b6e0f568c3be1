/*
 * Stacks four nodes at one point and shows a dot's progress through their alpha. A reveal pops in
 * the white disc and its label; colouring in destroys that disc and shows the coloured one
 * instead, so reveals and hints belong before it. The header's queries read these alphas, so a
 * change to them here also changes which touches the game accepts.
 */
#include "minigames/connectTheDots/dot.h"

#include "minigames/common/numerals.h"
#include "minigames/common/pop.h"

namespace pemberlin::connectTheDots {
namespace {

constexpr std::array colourOrder{2, 4, 5, 1};
// The 160-unit image at 0.18 is 28.8 wide, about the size of the 28-unit white disc it replaces.
constexpr double colouredScale = 0.18;
constexpr double swell = 0.15;
constexpr DigitSize labelDigits = bubbleDigits.times(0.16);
constexpr Colour labelOnWhite = Colour::from255(24, 71, 91);

std::string colouredPath(int index) {
    // The four colours repeat: index 5 gives 5 % 4 = 1, so entry 4 and circle4.png.
    return "Images/circle" + std::to_string(colourOrder.at(index % colourOrder.size())) + ".png";
}

} // namespace

Dot::Dot(Stage& stage, Scope& scope, const Node& group, Point at, int index, int number)
    : number(number), box(stage.newRect(group, {45, 45})), scope(scope),
      white(stage.newImage(group, "Images/whiteDot.png", {28, 28})),
      coloured(stage.newImage(group, colouredPath(index), {160, 160})),
      label(newDigits(stage, group, number, labelDigits)) {
    for (const Node& part : {box, white, coloured, label}) {
        part->moveTo(at);
        part->alpha = 0;
    }
    // The box keeps alpha 0, and has to take touches all the same.
    box->isHitTestable = true;
    coloured->setScale(colouredScale);
    label->tintAll(labelOnWhite);
}

void Dot::reveal(Millis delay, Callback popped) {
    if (!whiteAnim.pending()) {
        labelAnim = pop(label, 1, delay);
        whiteAnim = pop(white, 1, delay, [this, popped = std::move(popped)] {
            isRevealed = true;
            popped();
        });
        return;
    }
    // Both old pops must go first, or they would run alongside the plain fade and still call the
    // earlier `popped`.
    labelAnim.cancel();
    whiteAnim.cancel();
    labelAnim = scope.tween(label, 100ms, Ease::inExpo).delay(delay).alpha(1);
    whiteAnim =
        scope.tween(white, 100ms, Ease::inExpo).delay(delay).alpha(1).then([this] { isRevealed = true; });
}

void Dot::hint() {
    pop(white, 1, 200ms);
    pop(label, 1, 200ms);
}

void Dot::colourIn() {
    white->destroy(); // and with it any reveal or hint that would bring it back
    labelAnim.cancel();
    coloured->alpha = 1;
    label->tintAll({});
    pop(coloured, colouredScale, 0ms);
    pop(label, 1, 0ms);
}

void Dot::fadeOut(Millis time) {
    for (const Node& part : {coloured, label}) {
        scope.tween(part, time, Ease::outExpo).alpha(0);
    }
}

// Pops of one dot can overlap, so each is told the scale to come back to.
Tween Dot::pop(const Node& part, double restScale, Millis delay, Callback atTop) {
    return Pop{restScale, swell, delay, std::move(atTop)}.start(part, scope, scope);
}

} // namespace pemberlin::connectTheDots
