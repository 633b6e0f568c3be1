/*
 * Runs snow and bubbles for five minutes of harness time each and checks that some are always
 * found at a look, not too high up, and moving their own way. Each look lists the particles, makes
 * one step and compares every node's new y with its place in the list, so the list has to be taken
 * before the step.
 */
#include "lesson/backgroundParticles.h"

#include "support/testing.h"

namespace pemberlin {
namespace {

TEST(BackgroundParticles, SnowFallsAndBubblesRiseWithoutEverRunningOut) {
    struct Case {
        BackgroundParticles::Kind kind;
        std::string_view image;
        double direction;
        double highestSeen; ///< bubbles fade away below the top
    };
    for (const auto& [kind, image, direction, highestSeen] :
         {Case{BackgroundParticles::Kind::snow, "snowParticle.png", 1, -30},
          Case{BackgroundParticles::Kind::bubbles, "sharkBubble.png", -1, 35}}) {
        SCOPED_TRACE(image);
        EngineHarness harness({.device = "phone"});
        BackgroundParticles particles(harness.engine(), kind);

        // Long enough for the slowest to go round several times.
        for (int look = 0; look < 30; ++look) {
            harness.wait(10s);
            const std::vector<Shown> seen = harness.findAll(image);
            ASSERT_THAT(seen, Not(IsEmpty()));
            harness.step();
            for (const Shown& particle : seen) {
                EXPECT_GT(particle.centre().y, highestSeen);
                // Positive for the right direction in both cases: a bubble that rises from 200 to
                // 199.8 gives 0.2. A particle that starts again jumps back over the screen, which
                // gives a large negative number.
                const double moved = (particle.node->y - particle.centre().y) * direction;
                EXPECT_TRUE(moved > 0.19 || moved < -400) << "it drifts on, or starts again: " << moved;
            }
        }
    }
}

} // namespace
} // namespace pemberlin
