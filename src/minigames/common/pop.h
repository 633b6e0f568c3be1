// The pop with which things appear or catch the eye: 100 ms to full alpha and beyond their size, 100 ms back.
#pragma once

#include "engine/scope.h"

namespace pemberlin {

struct Pop {
    double restScale;
    double swell;
    Millis delay{};
    Callback atTop{}; ///< runs as the object starts to settle

    /// The handle is that of the swelling. `settling` must last as long as `swelling` does.
    Tween start(const Node& object, Scope& swelling, Scope& settling) const {
        return swelling.tween(object, 100ms, Ease::inExpo)
            .delay(delay)
            .alpha(1)
            .scale(restScale + swell)
            .then([pop = *this, object, &settling] {
                settling.tween(object, 100ms, Ease::outExpo).scale(pop.restScale);
                if (pop.atTop) {
                    pop.atTop();
                }
            });
    }
};

} // namespace pemberlin
