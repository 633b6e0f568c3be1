// Bursts of picture particles in the effects layer: confetti, bubbles, splashes, dust.
#pragma once

#include "effects/effectsLayer.h"
#include "effects/particleKinds.h"
#include "engine/scope.h"

#include <string_view>
#include <vector>

namespace pemberlin {

///     particles.newEmitter({.kind = ParticleKind::bubbles, .image = "Images/Particles/sharkBubble.png",
///                           .size = {48, 48}, .count = 8, .at = centre,
///                           .xSpeed = {-3, 3}, .ySpeed = {-2, 4}});
struct Burst {
    ParticleKind kind = ParticleKind::fade;
    std::string_view image{};
    Size size{};
    int count = 1;
    Point at{}; ///< on the stage
    SpeedRange xSpeed{};
    SpeedRange ySpeed{};
    Colour tint{};

    /// How far below `at` the floor of `sloMoExplode2` and `objectBounce` lies. `giftBits` turn clockwise
    /// when it is 1, else anticlockwise.
    double distanceToGround = 0;
};

/// A burst ends as a whole, when one of its particles comes to its end or when the layer goes.
class Particles {
public:
    Particles(Engine& engine, const EffectsLayer& layer);

    void newEmitter(const Burst& burst);

    /// The white confetti of a star, a chosen tile or a new toy, at a point of the stage.
    void confetti(Point at);

private:
    void step();

    Engine& engine;
    const EffectsLayer& layer;
    std::vector<Particle> particles; ///< in order of creation
    unsigned burstCount = 0;
    Listener stepping;
    Scope scope;
};

} // namespace pemberlin
