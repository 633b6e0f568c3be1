/*
 * Keeps the live particles of all bursts in one list and moves them with one shared frame
 * listener. newEmitter adds pictures to the layer and starts the listener if it is idle; step
 * moves the particles, ends at most one burst and stops the listener once the list is empty. The
 * burst number ties together the particles of one call.
 */
#include "effects/particles.h"

#include "engine/engine.h"

#include <optional>

namespace pemberlin {

Particles::Particles(Engine& engine, const EffectsLayer& layer)
    : engine(engine), layer(layer), scope(engine) {}

void Particles::newEmitter(const Burst& burst) {
    const Picture& picture = engine.stage.picture(burst.image);
    // Returns before any random draw, and before the burst is counted.
    if (!layer.explosionsGroup() || !picture.id) {
        return;
    }
    Random& random = engine.random;
    const auto drawSpeed = [&random](SpeedRange range) {
        return range.least + (range.greatest - range.least) * random.real();
    };

    ++burstCount;
    for (int made = 0; made < burst.count; ++made) {
        const Node image = engine.stage.newImage(layer.explosionsGroup(), picture, burst.size, burst.at);
        image->rotation = 360 * random.real();
        image->tint = burst.tint;
        particles.push_back({.image = image,
                             .kind = burst.kind,
                             .xSpeed = drawSpeed(burst.xSpeed),
                             .ySpeed = drawSpeed(burst.ySpeed),
                             .initY = burst.at.y,
                             .distanceToGround = burst.distanceToGround,
                             .burst = burstCount});
        setUpParticle(particles.back(), burst.xSpeed, random);
    }
    if (!stepping.pending()) {
        stepping = scope.everyFrame([this] { step(); });
    }
}

void Particles::confetti(Point at) {
    newEmitter({.kind = ParticleKind::fireworksOffscreen,
                .image = "Images/Particles/confettiParticle.png",
                .size = {43, 43},
                .count = 15,
                .at = at,
                .xSpeed = {-5, 5},
                .ySpeed = {-9, 1}});
}

void Particles::step() {
    // One burst ends in a step, the youngest that is due. However many are due, a step is then three passes
    // over the particles and one burst's removal from the layer.
    std::optional<unsigned> burstToEnd;
    // The list is in order of creation, so the last due particle names the youngest burst: with
    // bursts 3 and 5 due, 5 ends and 3 stays in the list.
    for (Particle& particle : particles) {
        if (particle.image && stepParticle(particle, engine.random)) {
            burstToEnd = particle.burst;
        }
    }
    for (const Particle& particle : particles) {
        if (particle.burst == burstToEnd) {
            particle.image->destroy();
        }
    }
    // This also drops particles whose images went with the layer, which the loop above does not
    // end.
    std::erase_if(particles, [](const Particle& particle) { return !particle.image; });
    if (particles.empty()) {
        stepping.cancel();
    }
}

} // namespace pemberlin
