/*
 * Steps particle bursts through simulated time and checks where they stand, when they go and what
 * they leave behind. A test describes a burst, lets the harness advance the steps, and reads the
 * survivors from harness.particles(). Cleanup is judged by harness.live(), whose counts must
 * return to those taken before the first burst.
 */
#include "support/effectsHarness.h"

#include <array>

namespace pemberlin {
namespace {

using enum ParticleKind;

// Both ends of a speed range get the same number, so the starting speed is not left to chance.
Burst burstOf(ParticleKind kind, Point speed = {}, int count = 1) {
    return {kind,       "Images/Particles/star.png", {10, 10},          count,
            {100, 100}, {speed.x, speed.x},          {speed.y, speed.y}};
}

TEST(Particles, EachKindMovesByItsRuleAndEnds) {
    struct Case {
        ParticleKind kind;
        Point afterTwoSteps; // from (100, 100) at the speed (5, -2)
    };
    // Spray and fade show the bare speed: 100 + 2 * 5 = 110 and 100 - 2 * 2 = 96. The other rows
    // differ by what their kind adds or holds back.
    const auto cases = std::to_array<Case>({
        {fireworks, {110, 97.5}},
        {fireworksOffscreen, {110, 97.5}},
        {giftBits, {110, 97.5}},
        {meterParticles, {110, 96.9}},
        {lick, {110, 97.5}},
        {splash, {110, 97.5}},
        {snow, {110, 96.45}},
        {flutter, {109.85, 96.3}},
        {bounce, {110, 97.5}},
        {sloMoExplode2, {110, 96.75}},
        {objectBounce, {110, 97.5}},
        {bubbles, {110, 95.1}},
        {notes, {110, 95.1}},
        {kiteClouds, {110.45, 96.045}},
        {spray, {110, 96}},
        {fade, {110, 96}},
        {teethBrush, {110, 95.985}},
        {pepperSmoke, {109.408, 93.7368}},
        {dust, {100, 94.5}},
        {trainSmoke, {100, 88}},
        {helicopterdust, {110, 94.5}},
        {rocketSmoke, {100, 97.5}},
        {giftDust, {100, 94}},
        {starMagic, {100, 98}},
    });
    EffectsHarness harness;
    const LiveCounts idle = harness.live();
    for (const auto& [kind, afterTwoSteps] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        Burst burst = burstOf(kind, {5, -2});
        burst.distanceToGround = 40;
        harness.effects.particles.newEmitter(burst);
        harness.wait(2 * stepLength);
        EXPECT_TRUE(isNear(harness.particles().at(0)->position(), afterTwoSteps, 1e-6));
        // An ASSERT, because a particle left over from this kind would be at(0) in the next round
        // and be measured there.
        ASSERT_TRUE(harness.waitUntil([&] { return harness.live() == idle; }, 10s));
    }
}

TEST(Particles, ABurstEndsWholeAndOnlyTheYoungestThatIsDue) {
    EffectsHarness harness;
    harness.effects.particles.newEmitter(burstOf(fade, {-1, 0}, 2));
    harness.effects.particles.newEmitter(burstOf(fade, {1, 0}, 3));
    harness.wait(29 * stepLength);
    EXPECT_EQ(harness.particles().size(), 5U);
    harness.step();
    // Both bursts are due at step 30, but it takes just the three younger particles. The older two
    // have reached 100 - 30 = 70 and go one step later.
    ASSERT_EQ(harness.particles().size(), 2U);
    EXPECT_EQ(harness.particles()[0]->x, 70);
    harness.step();
    EXPECT_THAT(harness.particles(), IsEmpty());

    Burst uneven = burstOf(spray, {}, 20);
    uneven.ySpeed = {0, 100};
    harness.effects.particles.newEmitter(uneven);
    ASSERT_TRUE(harness.waitUntil([&] { return harness.particles().size() < 20; }));
    EXPECT_THAT(harness.particles(), IsEmpty());
}

TEST(Particles, SlowCreaturesAreHurriedAndFaceTheirWay) {
    EffectsHarness harness;
    Burst birds = burstOf(spray, {}, 30);
    birds.xSpeed = {-3, 3};
    harness.effects.particles.newEmitter(birds);
    harness.step();
    for (const Node& bird : harness.particles()) {
        // Accepts 3 to 6. The product is positive only when xScale has the sign of the movement.
        EXPECT_THAT((bird->x - 100) * bird->xScale, testing::DoubleNear(4.5, 1.5));
        EXPECT_EQ(bird->rotation, 0);
    }
}

TEST(Particles, AStepVisitsEachParticleOnceAndRemovesOneBurstHoweverManyThereAre) {
    for (const int bursts : {10, 1000}) {
        EffectsHarness harness;
        for (int i = 0; i < bursts; ++i) {
            harness.effects.particles.newEmitter(burstOf(spray, {5, 1000}, 3));
        }
        EXPECT_EQ(harness.live().listeners, 1);
        EXPECT_EQ(harness.live().timers + harness.live().tweens, 0);
        harness.step();
        // With a downward speed of 1000 all bursts are due at once, yet one goes: 27 of 30
        // particles stay, or 2997 of 3000. An x of 105 means one move.
        EXPECT_EQ(std::ssize(harness.particles()), 3 * (bursts - 1));
        EXPECT_TRUE(std::ranges::all_of(harness.particles(), [](const Node& p) { return p->x == 105; }));
    }
}

TEST(Particles, NothingOutlivesTheLayerAndNothingIsMadeWithoutLayerOrPicture) {
    EffectsHarness harness;
    const LiveCounts idle = harness.live();
    harness.effects.particles.confetti(stageCentre);
    EXPECT_EQ(harness.findAll("confettiParticle.png").size(), 15U);
    harness.effects.layer.renew();
    harness.step();
    EXPECT_EQ(harness.live(), idle);

    harness.effects.particles.newEmitter({.image = "Images/Particles/nothing.png"});
    harness.effects.layer.destroy();
    harness.effects.particles.confetti(stageCentre);
    // The idle counts were taken with a layer in place, so one must exist again before comparing.
    harness.effects.layer.ensure();
    EXPECT_EQ(harness.live(), idle);
}

} // namespace
} // namespace pemberlin
