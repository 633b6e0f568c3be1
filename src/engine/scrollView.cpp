/*
 * Turns touches into an offset that moves a group of content behind a mask. `touched` shifts the
 * offset with the finger while the view has the input's focus. `step` measures the speed during a
 * drag, and afterwards lets the content glide on and pulls it back from beyond an end. Only `step`
 * passes the offset on to the content, so touches between two steps show together.
 */
#include "engine/scrollView.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

// Motion, in units and fractions a step.
constexpr double friction = 0.96;
constexpr double overshootFriction = 0.6;
constexpr double springBack = 0.2;
constexpr double standstill = 0.05;

/// Beyond either end the content follows the finger only this much.
constexpr double overshootResistance = 0.4;

constexpr double barWidth = 3;
constexpr double barInset = 3;
constexpr double shortestBar = 24;
constexpr double restingBarAlpha = 0.5;
constexpr double movingBarAlpha = 0.9;

} // namespace

ScrollView::ScrollView(Engine& engine, const Node& group, Box window, double bottomMargin)
    : input(engine.input), height(window.height()), bottomMargin(bottomMargin),
      view(engine.stage.newGroup(group)), scope(engine) {
    const Size size{window.width(), height};
    const Point middle{size.width / 2, height / 2};
    view->moveTo({window.left, window.top});
    view->mask = Mask{size};
    view->maskX = middle.x;
    view->maskY = middle.y;

    const Node touchArea = engine.stage.newRect(view, size, middle);
    // Unseen but touchable, and behind the content, so that a drag may also begin in the gaps.
    touchArea->alpha = 0;
    touchArea->isHitTestable = true;
    contentGroup = engine.stage.newGroup(view);
    bar = engine.stage.newRect(view, {barWidth, shortestBar}, {size.width - barInset, 0});
    bar->setAnchor(1, 0);
    bar->alpha = 0;

    scope.onTouch(view, [this](const Touch& touch) { return touched(touch); });
    scope.everyFrame([this] { step(); });
}

bool ScrollView::touched(const Touch& touch) {
    if (!isEnabled || (!touch.began() && input.focus() != view)) {
        return false;
    }
    const double y = view->contentToLocal(touch.point()).y;
    if (touch.began()) {
        // Comes before the post below, so that a listener can hand the focus on; later phases then
        // no longer move the content.
        input.setFocus(view);
        velocity = 0;
    } else {
        const bool isBeyondEnd = offset < 0 || offset > scrollRange();
        offset += (fingerY - y) * (isBeyondEnd ? overshootResistance : 1);
    }
    fingerY = y;
    touches.post(touch);
    return true;
}

void ScrollView::step() {
    const bool isHeld = input.focus() == view;
    if (isHeld) {
        // Smoothed, since a finger reports at its own rate and not once a step.
        velocity = std::lerp(velocity, offset - previousOffset, 0.5);
    } else {
        offset += velocity;
        const double overshoot = offset - std::clamp(offset, 0.0, scrollRange());
        velocity *= overshoot == 0 ? friction : overshootFriction;
        // The spring alone shrinks an overshoot of 10 to 8, then to 6.4. Below `standstill` the
        // rest is dropped whole, as taking fifths would never quite end.
        offset -= std::abs(overshoot) < standstill ? overshoot : overshoot * springBack;
        if (std::abs(velocity) < standstill) {
            velocity = 0;
        }
    }
    previousOffset = offset;
    contentGroup->y = -offset;
    showBar(isHeld || velocity != 0);
}

void ScrollView::showBar(bool isMoving) {
    const double range = scrollRange();
    // Also keeps the division by `range` below from meeting a zero.
    if (range == 0) {
        bar->alpha = 0;
        return;
    }
    const double track = height - 2 * barInset;
    // A height of 400 and a range of 400 give a track of 394 and a bar of 197, which at full
    // scroll ends 3 above the window's bottom.
    bar->height = std::max(shortestBar, track * height / (height + range));
    bar->y = barInset + (track - bar->height) * std::clamp(offset / range, 0.0, 1.0);
    bar->alpha = std::lerp(bar->alpha, isMoving ? movingBarAlpha : restingBarAlpha, 0.15);
}

double ScrollView::scrollRange() const {
    return std::max(0.0, contentGroup->localBounds().bottom + bottomMargin - height);
}

} // namespace pemberlin
