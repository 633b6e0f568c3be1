// The particles that an animating actor leaves behind.
#pragma once

#include "effects/animationInfo.h"
#include "effects/particles.h"

namespace pemberlin {

class Trails {
public:
    /// The actor as its trail sees it in one step.
    struct Source {
        Point at; ///< on the stage
        double scale = 1;
        double xSpeed = 0; ///< the trail drifts the other way
    };

    Trails(Particles& particles, Random& random) : particles(particles), random(random) {}

    /// The licks' drops come from one point of the stage, not from the actor. It climbs with every drop.
    void resetLickPoint(Trail trail);

    /// Sheds one step's worth of the trail.
    void emit(Trail trail, const Source& source);

private:
    Particles& particles;
    Random& random;
    Point lickPoint;
};

} // namespace pemberlin
