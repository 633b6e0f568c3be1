/*
 * Reduces many fingers to one touch and hands it to listeners. `finger` tracks the active finger
 * and decides whether a new one may replace it. `dispatch` then tries the focused object alone, or
 * else the objects under the point and after them `touches`.
 */
#include "engine/input.h"

#include "engine/scheduler.h"
#include "engine/stage.h"

namespace pemberlin {
namespace {

/// A resting finger trembles; less than this is not a drag.
constexpr double tremble = 10;

/// A thumb that slid into its grip and has stayed there this long is resting again.
constexpr Millis settlingTime = 3s;

} // namespace

void Input::finger(std::int64_t id, TouchPhase phase, Point at) {
    if (phase == TouchPhase::began) {
        if (active && active->id != id && isDragging()) {
            return;
        }
        cancelTouch();
        focused = {};
        active = Finger{id, at, at, at, std::nullopt};
    }
    if (!active || active->id != id) {
        return;
    }
    active->latest = at;
    // Measured from the last settled place, not the last event, so slow movement adds up: three
    // steps of 4 units in one direction count as a drag.
    if (distance(at, active->settledAt) >= tremble) {
        active->settledAt = at;
        active->lastDragged = scheduler.now();
    }

    const Touch touch{phase, at.x, at.y, active->start.x, active->start.y};
    // The finger is forgotten before listeners run, so a `cancelTouch` from one of them sends no
    // second end. The focus stays until the focused object has heard this one.
    if (touch.isOver()) {
        active.reset();
    }
    dispatch(touch);
    if (touch.isOver()) {
        focused = {};
    }
}

void Input::cancelTouch() {
    if (active) {
        finger(active->id, TouchPhase::cancelled, active->latest);
    }
}

void Input::addTouchListener(std::shared_ptr<ListenerJob<Touch>> listener) {
    std::erase_if(objectListeners, [](const auto& other) { return !other->isLive(); });
    objectListeners.push_back(std::move(listener));
}

bool Input::isDragging() const {
    return active && active->lastDragged && scheduler.now() - *active->lastDragged < settlingTime;
}

void Input::dispatch(const Touch& touch) {
    const bool isFocused = static_cast<bool>(focused);
    std::vector<std::shared_ptr<ListenerJob<Touch>>> reached;
    for (const Node& node : isFocused ? std::vector{focused} : stage.objectsAt(touch.point())) {
        for (const auto& listener : objectListeners) {
            if (listener->target == node) {
                reached.push_back(listener);
            }
        }
    }
    // The list was gathered beforehand, so a listener may add or end others; `isLive` is asked
    // just before each call because an earlier one may have ended this one.
    for (const auto& listener : reached) {
        if (Touch heard = touch; listener->isLive() && listener->hear(heard)) {
            return;
        }
    }
    if (!isFocused) {
        touches.post(touch);
    }
}

} // namespace pemberlin
