/*
 * Keeps two layers of particles moving by one listener that runs every frame. Loading gives each
 * particle its own place, sway phase and speed; `drift` then moves it, and `recycle` sends it back
 * to the start once it has left the far end. Snow and bubbles share this path, with `direction`
 * turning the vertical sums round.
 */
#include "lesson/backgroundParticles.h"

#include "core/screenMetrics.h"
#include "engine/engine.h"

#include <cmath>
#include <ranges>

namespace pemberlin {
namespace {

constexpr int particlesInLayer = 15;
constexpr double particlesDistance = 45;
constexpr double floatRangeParticle = 12;
constexpr double snowBreeze = -0.25;

/// Two particles closer than this would look like one.
constexpr double crowding = 15;

// Compares only with the particle placed just before. If that one is at 100 and the draw gives
// 108, the gap of 8 is too small, so the new one goes 20 to 30 aside, to 76 for an `aside` of 24.
double drawX(Random& random, std::optional<double> previousX) {
    const double x = halfW + random.between(-400, 700);
    if (!previousX || std::abs(x - *previousX) >= crowding) {
        return x;
    }
    const int aside = random.between(20, 30);
    return *previousX > 0 ? *previousX - aside : *previousX + aside;
}

} // namespace

// The members `isSnow` and `direction` must stay declared before `layers`, since loading a layer
// reads both.
BackgroundParticles::BackgroundParticles(Engine& engine, Kind kind)
    : isSnow(kind == Kind::snow), direction(isSnow ? 1 : -1), layers{loadBGParticles(engine, 30, 50, 120),
                                                                     loadBGParticles(engine, 50, 100, 100)},
      scope(engine) {
    drifting = scope.everyFrame([this] {
        for (Layer& layer : layers) {
            for (Particle& particle : layer.particles) {
                drift(particle, layer);
            }
        }
    });
}

void BackgroundParticles::toBack() {
    for (const Layer& layer : layers) {
        layer.group->toBack();
    }
}

BackgroundParticles::Layer BackgroundParticles::loadBGParticles(Engine& engine, int minScale, int maxScale,
                                                                double swayPeriod) const {
    Random& random = engine.random;
    Layer layer{OwnedNode(engine.stage.newGroup()), swayPeriod, {}};
    std::optional<double> previousX;
    for (int place = 0; place < particlesInLayer; ++place) {
        const Node image =
            isSnow ? engine.stage.newImage(layer.group, "Images/Particles/snowParticle.png", {28, 28})
                   : engine.stage.newImage(layer.group, "Images/Particles/sharkBubble.png", {32, 32});
        image->setScale(random.between(minScale, maxScale) / 100.0);
        image->moveTo({drawX(random, previousX), startY(place)});
        previousX = image->x;

        const int frame = random.between(0, 500);
        const double speed = random.between(2, 9) / 10.0;
        image->alpha = isSnow ? 1 : random.between(3, 10) / 10.0;
        layer.particles.push_back({image, image->x, image->x, frame, speed, image->alpha, false});
    }
    return layer;
}

double BackgroundParticles::startY(int place) const {
    // Places spread the first particles along the whole way: snow runs from -150 at place 0 to 480
    // at place 14.
    return (isSnow ? -150 : 450) + direction * place * particlesDistance;
}

void BackgroundParticles::drift(Particle& particle, const Layer& layer) {
    DisplayObject& image = *particle.image;
    image.y += direction * particle.speed;
    if (isSnow) {
        particle.initX += snowBreeze;
        image.rotation -= particle.speed;
    }
    // The sway is worked out afresh from its middle, so it adds up no error. With a `swayPeriod`
    // of 120 a full swing takes about 754 steps.
    image.x = particle.initX + floatRangeParticle * std::sin(++particle.frame / layer.swayPeriod);

    // `popAnim` lets the fade start once; the bubble then rises on unseen until it passes -140 and
    // is recycled.
    if (!isSnow && image.y < halfH - 130 && !particle.popAnim) {
        particle.popAnim = true;
        scope.tween(particle.image, 400ms).alpha(0);
    } else if (isSnow ? image.y > 400 : image.y < -140) {
        recycle(particle, layer);
    }
}

void BackgroundParticles::recycle(Particle& particle, const Layer& layer) const {
    DisplayObject& image = *particle.image;
    // Going back to `origX` also undoes all that the breeze has added to the middle of the sway.
    image.x = particle.initX = particle.origX;
    image.y = startY(1);
    // It queues behind any that are in its way. It meets itself too, and so always starts a place further
    // out.
    for (const Particle& other : layer.particles | std::views::reverse) {
        // A snowflake put at -105 moves to -150 on meeting itself; another then met at -140 is
        // only 10 away and sends it on to -185.
        if (std::abs(image.y - other.image->y) < crowding) {
            image.y = other.image->y - direction * particlesDistance;
        }
    }
    image.alpha = particle.alphaAmount;
    particle.popAnim = false;
}

} // namespace pemberlin
