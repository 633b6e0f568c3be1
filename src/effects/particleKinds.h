// The kinds of particle, and the rule by which each moves and ends.
#pragma once

#include "engine/node.h"
#include "engine/random.h"

namespace pemberlin {

// clang-format off
enum class ParticleKind {
    // Thrown, and falling.
    fireworks, fireworksOffscreen, meterParticles, giftBits, lick, splash, snow, flutter,
    // Falling to a floor.
    sloMoExplode2, bounce, objectBounce,
    // Rising or drifting.
    bubbles, notes, kiteClouds, spray,
    // Fading.
    fade, teethBrush, pepperSmoke, dust, trainSmoke, helicopterdust, rocketSmoke, giftDust, starMagic,
};
// clang-format on

/// Speeds, in units a step, are drawn evenly from such a range.
struct SpeedRange {
    double least = 0;
    double greatest = 0;
};

struct Particle {
    Node image;
    ParticleKind kind = ParticleKind::fade;
    double xSpeed = 0;
    double ySpeed = 0;
    double initY = 0;
    double distanceToGround = 0;
    int life = 30; ///< steps left, for the kinds that count them
    unsigned burst = 0;
};

/// What a kind does to a new particle, whose x speed was drawn from `xSpeeds`.
void setUpParticle(Particle& particle, SpeedRange xSpeeds, Random& random);

/// Moves the particle by one step, and returns whether it has come to its end.
bool stepParticle(Particle& particle, Random& random);

} // namespace pemberlin
