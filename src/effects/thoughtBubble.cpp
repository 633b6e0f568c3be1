/*
 * Builds the cloud and its bubbles, pops them in and out one after another, and lets them breathe.
 * initThoughtBubble makes the pictures invisible, a pop animates them, and breathe nudges them.
 * Row i of designs, elements[i] and popSteps[i] belong together, so designs needs elementCount
 * rows. Timers and tweens run in scope, and remove cancels them before it lets the pictures go.
 */
#include "effects/thoughtBubble.h"

#include "engine/engine.h"

#include <cmath>

namespace pemberlin {
namespace {

struct Element {
    std::string_view image;
    Size size;
    Point at;
    Point atOnWide;
    double swell; ///< how much it breathes
    double bob;
};

// A wide screen shows no more above the stage than the stage itself, and its guide stands tall: there the
// cloud is smaller and lower, so that even at the height of its pop it stays below the screen's top edge.
constexpr auto designs = std::to_array<Element>({
    {"Images/UI/thoughtCloud.png", {188, 164}, {120, 87}, {80, 71}, 0.0003, 0.075},
    {"Images/UI/thoughtBubble3.png", {44, 44}, {58, 138}, {9, 134}, 0.0009, 0.05},
    {"Images/UI/thoughtBubble2.png", {36, 36}, {51, 166}, {7, 164}, 0.0009, 0.025},
    {"Images/UI/thoughtBubble1.png", {20, 20}, {63, 182}, {19, 181}, 0.0009, 0.00125},
});

constexpr ByLayout<double> initScale{0.725, 0.725, 0.8};
constexpr ByLayout<double> popScale{1.025, 1.025, 1.07};
constexpr double hiddenScale = 0.01;

} // namespace

ThoughtBubble::ThoughtBubble(Engine& engine, LayoutClass layout)
    : stage(engine.stage), layout(layout), scope(engine) {}

void ThoughtBubble::initThoughtBubble() {
    remove();
    group = stage.newGroup();
    for (std::size_t i = 0; i < elementCount; ++i) {
        const Element& design = designs[i];
        elements[i] = stage.newImage(group, design.image, design.size,
                                     layout == LayoutClass::wide ? design.atOnWide : design.at);
        elements[i]->setScale(hiddenScale);
        elements[i]->alpha = 0;
    }
}

void ThoughtBubble::thoughtBubbleScalePopIn() {
    pop(true);
}

void ThoughtBubble::thoughtBubbleScalePopOut() {
    pop(false);
}

// Each element starts 20 ms after the one before. The fourth waits 60 ms, then takes two tweens of
// 80 ms: 220 ms in all.
void ThoughtBubble::pop(bool isPoppingIn) {
    for (std::size_t turn = 0; turn < elementCount; ++turn) {
        const std::size_t i = isPoppingIn ? elementCount - 1 - turn : turn;
        // A pop-out 30 ms into a pop-in finds the cloud's step still waiting for its 60 ms. Left
        // alone, that step would show the cloud again.
        popSteps[i].cancel();
        popSteps[i] = scope.after(turn * 20ms, [this, i, isPoppingIn] {
            scope.tween(elements[i], 80ms, Ease::inExpo).alpha(isPoppingIn ? 1 : 0).scale(popScale[layout]);
            // Waits out the first tween, which goes to popScale in both directions. On the way out
            // the element has already faded when it shrinks.
            scope.tween(elements[i], 80ms, Ease::outExpo)
                .delay(80ms)
                .scale(isPoppingIn ? initScale[layout] : hiddenScale);
        });
    }
}

void ThoughtBubble::breathe(int frame) {
    // remove leaves elements as it is, so the group tells whether there is anything to move.
    if (!group) {
        return;
    }
    const double across = std::sin(frame / 25.0);
    const double down = std::sin(frame / 20.0);
    for (std::size_t i = 0; i < elementCount; ++i) {
        elements[i]->xScale += designs[i].swell * across;
        elements[i]->yScale += designs[i].swell * down;
        // The additions undo themselves over a cycle: the cloud's 0.075 sums to about 3 units in
        // 63 frames, then returns.
        elements[i]->y += designs[i].bob * down;
    }
}

void ThoughtBubble::remove() {
    scope.cancelAll();
    group.reset();
}

} // namespace pemberlin
