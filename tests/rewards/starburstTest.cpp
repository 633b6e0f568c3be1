/*
 * Takes one display through its life in two settings: opened and stepped beside a toy, then closed
 * until it has removed itself. The live counts taken before the display is made are the yardstick
 * at the end, so the toy and the scope, made earlier, stay out of the difference.
 */
#include "rewards/starburst.h"
#include "support/effectsHarness.h"

namespace pemberlin {
namespace {

TEST(Starburst, OpensRoundAPulsingToyAndClosesLeavingNothing) {
    struct Case {
        Starburst::Setting setting;
        double scale;
        std::size_t flowersSeen;
    };
    for (const auto [setting, scale, flowersSeen] :
         {Case{Starburst::Setting::prizeScreen, 1, 6}, Case{Starburst::Setting::toyBox, 1.2, 7}}) {
        EffectsHarness harness;
        AnimatedActor toy = harness.newActor();
        Scope scope(harness.engine());
        const LiveCounts before = harness.live();
        std::optional<Starburst> display;
        display.emplace(harness.engine(), setting, harness.engine().stage.root(), stageCentre);
        EXPECT_FALSE(harness.shows("starburst.png"));

        display->open();
        scope.everyFrame([&] { display->step(toy); });
        harness.wait(900ms);
        const Shown burst = harness.find("starburst.png");
        EXPECT_EQ(burst.node->xScale, scale);
        EXPECT_EQ(burst.rotation, -27);
        EXPECT_NEAR(toy->xScale, 1.025, 0.001);
        const std::vector<Shown> flowers = harness.findAll("flower*");
        EXPECT_EQ(flowers.size(), flowersSeen);
        for (const Shown& flower : flowers) {
            // The ring grows with the setting: 145 units from the centre at scale 1, and 145 * 1.2
            // = 174 in the toy box.
            EXPECT_NEAR(distance(flower.centre(), stageCentre), 145 * scale, 1);
        }

        harness.effects.animator.animateStart(toy, {Animation::springy, Trail::none, 300ms});
        harness.step();
        EXPECT_NEAR(toy->xScale, 1.1, 0.001);

        display->close([&] {
            // The frame callback must go first, because it calls through `display`, which is empty
            // after the reset.
            scope.cancelAll();
            display.reset();
        });
        // One step short of the end, so that the state just before closing finishes can still be
        // looked at.
        harness.wait(600ms - stepLength);
        for (const Shown& flower : harness.findAll("flower*")) {
            EXPECT_LT(distance(flower.centre(), stageCentre), 35);
        }
        harness.step();
        EXPECT_EQ(harness.live(), before);
        EXPECT_THAT(harness.missing(), IsEmpty());
    }
}

} // namespace
} // namespace pemberlin
