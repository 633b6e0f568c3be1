/*
 * Moves properties of a display object towards their targets. `apply` works out each value afresh
 * from the time since `begin`, so no error builds up from step to step.
 */
#include "engine/tween.h"

#include <cmath>

namespace pemberlin {

void TweenJob::apply(Millis now) {
    if (!target) {
        return;
    }
    DisplayObject& object = **target;
    // Testing the end first gives exactly 1 there, and avoids dividing by a duration of 0.
    const double way = hasCome(end(), now) ? 1 : eased(ease, (now - begin) / duration);
    for (Track& track : tracks) {
        if (!hasBegun) {
            track.from = object.*track.property;
        }
        object.*track.property = std::lerp(track.from, track.to, way);
    }
    hasBegun = true;
}

Tween Tween::to(Property property, double value) const {
    if (const auto tween = job.lock()) {
        tween->tracks.push_back({property, 0, value});
    }
    return *this;
}

Tween Tween::delay(Millis wait) const {
    if (const auto tween = job.lock()) {
        // Delays add up: 200 ms and then 100 ms make 300 ms.
        tween->begin += wait;
    }
    return *this;
}

Tween Tween::then(Callback completed) const {
    if (const auto tween = job.lock()) {
        tween->completed = std::move(completed);
    }
    return *this;
}

} // namespace pemberlin
