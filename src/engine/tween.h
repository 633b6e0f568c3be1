// Tweens: properties of a display object that move to new values over a time.
#pragma once

#include "engine/easing.h"
#include "engine/job.h"
#include "engine/time.h"

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace pemberlin {

using Property = double DisplayObject::*;

struct TweenJob : Job {
    struct Track {
        Property property;
        double from;
        double to;
    };

    explicit TweenJob(std::pmr::memory_resource* memory) : tracks(memory) {}

    /// Reads the start values if it has not yet, and sets the properties to their values at `now`.
    void apply(Millis now);

    Millis end() const { return begin + duration; }

    std::pmr::vector<Track> tracks;
    Millis begin{};
    Millis duration{};
    Ease ease = Ease::linear;
    std::uint64_t order = 0;
    bool hasBegun = false;
    Callback completed;
};

/// Says what a new tween does, and is then its handle:
///
///     fade = turn.tween(item, 700ms, Ease::outExpo).delay(200ms).alpha(0).scale(0.01).then([this] { next();
///     });
///
/// Start values are read when the delay ends. Two tweens of one property both run, and the one that started
/// later wins. A tween of 0 ms, or to the values already held, still completes. A cancelled tween leaves its
/// object as it is and does not complete; nor does one whose object is destroyed.
class Tween : public JobHandle<TweenJob> {
public:
    using JobHandle::JobHandle;

    Tween to(Property property, double value) const;

    Tween x(double value) const { return to(&DisplayObject::x, value); }
    Tween y(double value) const { return to(&DisplayObject::y, value); }
    Tween position(Point place) const { return x(place.x).y(place.y); }
    Tween xScale(double value) const { return to(&DisplayObject::xScale, value); }
    Tween yScale(double value) const { return to(&DisplayObject::yScale, value); }
    Tween scale(double both) const { return xScale(both).yScale(both); }
    Tween rotation(double degrees) const { return to(&DisplayObject::rotation, degrees); }
    Tween alpha(double value) const { return to(&DisplayObject::alpha, value); }

    Tween delay(Millis wait) const;
    Tween then(Callback completed) const;
};

} // namespace pemberlin
