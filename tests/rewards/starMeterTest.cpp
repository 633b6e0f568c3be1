/*
 * Checks the star meter by what it leaves on the stage after set amounts of time. A lesson's
 * set-up lays out the slots, the stars already earned and the gift; later calls pop stars or move
 * the gift. The tests read positions, sizes, particles and sounds through the harness.
 */
#include "rewards/starMeter.h"
#include "support/effectsHarness.h"

namespace pemberlin {
namespace {

using testing::SizeIs;

class Meter : public testing::Test, public EffectsHarness {
protected:
    Meter() { meter.meterGroup()->alpha = 1; }

    StarMeter meter{engine(), metrics, speaker, effects.particles};
};

TEST_F(Meter, ShowsTheLastSlotsAndTheSavedStarsOrNothingAtAll) {
    // Half of the goal with four pieces gives 50 / 100 x 4 = 2 stars.
    meter.setUpForLesson(4, 50, false);
    EXPECT_THAT(findAll("meterSquare.png"), SizeIs(4));
    EXPECT_THAT(findAll("meterStar.png"), SizeIs(2));
    // The gift is 32 wide, so its centre is 16 in from its right edge, which stands 17 from the
    // edge of the stage: 512 - 17 - 16 = 479.
    EXPECT_TRUE(isNear(find("meterGift1.png").centre(), {512 - 17 - 16, 27}));
    EXPECT_TRUE(isNear(find("meterStar.png").centre(), {479 - 71.5, 30}));

    // With the last argument true nothing is shown, and what the earlier set-up drew is gone too.
    meter.setUpForLesson(6, 100, true);
    EXPECT_THAT(scene(), IsEmpty());
}

TEST_F(Meter, EachPiecePopsTheNextStarWithConfettiAndAPop) {
    loadSounds();
    for (const int pieces : {4, 5, 6}) {
        meter.setUpForLesson(pieces, 0, false);
        double fill = 0;
        for (int star = 0; star < pieces; ++star) {
            // Forgets earlier sounds and particles, so that the 15 pieces and the one pop belong
            // to this star alone.
            forgetEvents();
            effects.layer.removeParticles();
            // The fill grows by a share of the goal. With six pieces the sum may not land exactly
            // on the goal, yet the last star must still pop.
            meter.popStar(fill += meterGoal / pieces);
            wait(100ms);
            const Point slot = findAll("meterSquare.png").at(star).centre();
            ASSERT_THAT(particles(), SizeIs(15));
            EXPECT_TRUE(isNear(particles()[0]->position(), slot, 11));
            EXPECT_THAT(heard(), ElementsAre(testing::StartsWith("pop")));
            wait(300ms);
            EXPECT_THAT(findAll("meterStar.png"), SizeIs(star + 1));
            EXPECT_NEAR(find("meterStar.png").bounds.width(), 24, 0.01);
        }
    }
    meter.erase();
    wait(100ms);
    // The pattern covers both the squares and the stars.
    EXPECT_FALSE(shows("meterS*"));
}

TEST_F(Meter, TheGiftHopsOffAloneAndIsBackForTheNextLesson) {
    loadSounds();
    meter.setUpForLesson(4, 100, false);
    const Point star = find("meterStar.png").centre();
    const Box gift = find("meterGift1.png").bounds;
    meter.startGiftPulse();
    wait(39 * stepLength);
    EXPECT_NEAR(find("meterGift1.png").bounds.height(), 44, 0.01);

    // The hop begins while the gift is still enlarged by its pulse, so it has to take over from
    // that animation.
    meter.hopGiftOff();
    wait(150ms);
    EXPECT_NEAR(find("meterGift1.png").bounds.bottom, gift.bottom + 2, 0.01);
    wait(250ms);
    EXPECT_FALSE(shows("meterGift1.png"));
    EXPECT_THAT(heard(), ElementsAre("spring"));
    EXPECT_TRUE(isNear(find("meterStar.png").centre(), star));
    // Neither the pulse nor the hop may leave a listener running after the gift has gone.
    EXPECT_EQ(live().listeners, 0);

    // The lesson was left with the large gift unopened.
    meter.setUpForLesson(4, 100, false);
    // Setting up again must undo both the hop and the pulse: the gift is back in its place at its
    // resting width of 32.
    EXPECT_TRUE(isNear(find("meterGift1.png").centre(), gift.centre()));
    EXPECT_NEAR(find("meterGift1.png").bounds.width(), 32, 0.01);
}

} // namespace
} // namespace pemberlin
