// Something of a turn that bobs gently while it waits to be touched.
#pragma once

#include "effects/animatedActor.h"
#include "engine/random.h"

#include <cmath>

namespace pemberlin {

struct Floater : AnimatedActor {
    static constexpr double floatRangeItem = 1.5;

    Floater() = default;

    /// The object's present pose is its rest pose. Each starts at a phase of its own.
    Floater(Node object, Random& random) : AnimatedActor(std::move(object)), frame(random.between(1, 300)) {}

    /// Call once a step. One that has stopped floating stays where it is.
    void bob(double range = floatRangeItem) {
        if (isFloating) {
            node->y = initY + range * std::sin(++frame / 30.0);
        }
    }

    int frame = 0;
    bool isFloating = true;
};

} // namespace pemberlin
