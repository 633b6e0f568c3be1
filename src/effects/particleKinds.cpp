/*
 * Moves one particle by one step under the rule of its kind, and reports whether it has come to
 * its end. `stepParticle` wraps the particle in a short-lived `Motion`, whose switch builds the
 * rules from a few shared moves. Speeds and fades are per call, with no elapsed time, so the pace
 * depends on how often it is called. `setUpParticle` has to come first for `objectBounce`, whose
 * count of steps it sets.
 */
#include "effects/particleKinds.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

/// One step of one particle. Each rule returns whether the particle has come to its end.
class Motion {
public:
    Motion(Particle& particle, Random& random) : particle(particle), image(*particle.image), random(random) {}

    bool step();

private:
    /// Gravity, travel and turn; returns the new y.
    double fall(double gravity, double turn) {
        // Added before the move, so from a speed of -10 a gravity of 0.5 moves the image by -9.5.
        particle.ySpeed += gravity;
        image.x += particle.xSpeed;
        image.y += particle.ySpeed;
        image.rotation += turn;
        return image.y;
    }

    void drift() { fall(0, 0); }

    /// True, with the alpha left as it is, when there is not that much left.
    bool fadeBy(double amount) {
        if (image.alpha < amount) {
            return true;
        }
        image.alpha -= amount;
        return false;
    }

    bool isFarSideways() const { return image.x < -1000 || image.x > 1600; }
    bool isFarOut() const { return isFarSideways() || image.y < -500 || image.y > 1000; }

    struct Billow {
        int leastGrowth; ///< in hundredths
        int greatestGrowth;
        int leastTurn;
        int greatestTurn;
    };
    static constexpr Billow gentle{2, 7, 1, 3};
    static constexpr Billow wild{1, 10, -8, 8};

    bool billow(double sink, Billow how);
    bool puff();
    bool swirl();
    bool settle();
    void rebound(double leastXSpeed, double floor);
    bool bounceAndFade();

    Particle& particle;
    DisplayObject& image;
    Random& random;
};

bool Motion::step() {
    using enum ParticleKind;
    switch (particle.kind) {
    case fireworks: return fall(0.5, 3) > 1000;
    case fireworksOffscreen: return fall(0.5, 3) > 2000;
    // Invisible after about 20 steps from full alpha, but it does not end until it has fallen past
    // 2000.
    case meterParticles: image.alpha = std::max(0.0, image.alpha - 0.05); return fall(0.3, 3) > 2000;
    // Here the distance to the ground serves as a switch for the turn: exactly 1 gives 4, anything
    // else -8.
    case giftBits: return fall(0.5, particle.distanceToGround == 1 ? 4 : -8) > 2000;
    case lick:
    case splash: return fall(0.5, 50) > 1000;
    case snow: return fall(0.15, 0) > 1000;
    case bubbles:
    case notes: return fall(-0.3, 0) < -1000;
    case flutter:
        particle.xSpeed -= 0.05;
        fall(0.1, 3);
        return isFarOut();
    case kiteClouds:
        particle.xSpeed += 0.15;
        fall(0.015, 0);
        image.rotation = 0;
        return image.x > 1000;
    case spray: drift(); return isFarOut();
    case fade:
        drift();
        // Multiplying does not bring the alpha to 0 (100 steps leave about 0.13 of it), so `life`
        // decides the end.
        image.alpha *= 0.98;
        return --particle.life < 1;
    case teethBrush: fall(-0.005, 0); return fadeBy(random.between(10, 30) / 2000.0) || image.y < -1000;
    case dust: return billow(-0.75, gentle);
    case trainSmoke: return billow(-4, gentle);
    case starMagic: return billow(1, gentle);
    case rocketSmoke: return billow(0.75, wild);
    case helicopterdust: image.x += particle.xSpeed; return billow(-0.75, wild);
    case sloMoExplode2: return settle();
    case giftDust: return puff();
    case pepperSmoke: return swirl();
    case bounce: rebound(0.4, 320); return isFarSideways();
    case objectBounce: return bounceAndFade();
    }
    return true;
}

bool Motion::billow(double sink, Billow how) {
    // `sink` is a steady shift, not a pull: `ySpeed` itself stays as it was.
    image.y += particle.ySpeed + sink;
    image.xScale += random.between(how.leastGrowth, how.greatestGrowth) / 100.0;
    image.yScale += random.between(how.leastGrowth, how.greatestGrowth) / 100.0;
    image.rotation += random.between(how.leastTurn, how.greatestTurn);
    return fadeBy(random.between(10, 30) / 1000.0);
}

bool Motion::puff() {
    image.y += particle.ySpeed - 1;
    // Takes both scales from `xScale`, so the puff grows evenly; from 1 it reaches about 3 in the
    // 20 steps or so that its fade lasts.
    image.setScale(image.xScale + 0.1);
    image.rotation += random.between(1, 6);
    return fadeBy(0.05);
}

bool Motion::swirl() {
    particle.xSpeed *= 0.96;
    particle.ySpeed *= 0.96;
    // The speed doubles as the turn, so spin and travel die down together and the lift of 1.25
    // below remains.
    fall(0, particle.ySpeed);
    image.y -= 1.25;
    image.alpha *= 0.965;
    return image.alpha < 0.001;
}

/// Sinks slowly to the ground, and fades there.
bool Motion::settle() {
    constexpr double fastestFall = 2.5;
    const double ground = particle.initY + particle.distanceToGround;
    if (image.y >= ground) {
        // The bit extra keeps the test above true, so the particle goes on fading here, over about
        // 100 steps from full alpha.
        image.y = ground + 0.1;
        image.alpha -= 0.01;
        return image.alpha <= 0;
    }
    fall(0.25, 2);
    if (particle.ySpeed >= fastestFall) {
        // Reached after 10 steps from rest. `fall` adds its 0.25 before moving, so the image then
        // sinks by 2.75 a step.
        particle.ySpeed = fastestFall;
        if (particle.xSpeed != 3) {
            particle.xSpeed += particle.xSpeed > 3 ? 0.06 : -0.06;
        }
    }
    return false;
}

/// Never slower sideways than `leastXSpeed`, and never tiring, so that it leaves the screen.
void Motion::rebound(double leastXSpeed, double floor) {
    if (std::abs(particle.xSpeed) < leastXSpeed) {
        particle.xSpeed = particle.xSpeed < 0 ? -leastXSpeed : leastXSpeed;
    }
    // The second test spares a particle that is below the floor but rising already.
    if (fall(0.5, 3) > floor && particle.ySpeed > 0) {
        particle.ySpeed *= -0.8;
        // A landing at 10 leaves at -8; one at 6 would leave at -4.8 and gets a new speed instead,
        // -7 if the random number is 0.5.
        if (particle.ySpeed > -6) {
            particle.ySpeed = -4 - 6 * random.real();
        }
    }
}

bool Motion::bounceAndFade() {
    rebound(0.2, particle.initY + particle.distanceToGround);
    if (--particle.life < 10) {
        // From a life of 100, this fades the last 10 steps. The result is ignored because `life`
        // decides the end.
        fadeBy(0.1);
    }
    return isFarSideways() || particle.life < 1;
}

} // namespace

void setUpParticle(Particle& particle, SpeedRange xSpeeds, Random& random) {
    switch (particle.kind) {
    case ParticleKind::spray:
    case ParticleKind::bounce:
        // These are creatures: upright, facing their way, and not dawdling.
        particle.image->xScale = particle.xSpeed < 0 ? -1 : 1;
        particle.image->rotation = 0;
        if (std::abs(particle.xSpeed) < 4) {
            // With a greatest speed of 5 and a random number of 0.5, a speed of -2 becomes -7.5.
            particle.xSpeed = (particle.xSpeed > 0 ? 1 : -1) * xSpeeds.greatest * (1 + random.real());
        }
        break;
    case ParticleKind::objectBounce: particle.life = 100; break;
    case ParticleKind::bubbles: particle.image->setScale(random.between(5, 10) / 10.0); break;
    default: break;
    }
}

bool stepParticle(Particle& particle, Random& random) {
    return Motion(particle, random).step();
}

} // namespace pemberlin
