/*
 * Checks the animations that the animator gives to an actor, and the trails of particles that go
 * with them. The fixture holds one actor at (200, 150). Most tests start an animation on it, let
 * time pass, and compare its place, scale, rotation or alpha with the rest pose kept in the
 * actor's init fields. A start is ignored while another animation runs, so one must be played out
 * or reset before the next. Live counts taken beforehand show whether anything stays behind.
 */
#include "support/effectsHarness.h"

#include <array>

namespace pemberlin {
namespace {

using enum Animation;
using testing::DoubleNear;

class Animations : public testing::Test, public EffectsHarness {
protected:
    void start(const AnimationInfo& info) { effects.animator.animateStart(actor, info); }

    void playOut() {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(waitUntil([this] { return !actor.isAnimating(); }, 5s));
    }

    AnimatedActor actor = newActor({200, 150});
};

TEST_F(Animations, EveryKindMovesAndEndsOnTimeOnTheRestPose) {
    // The kinds that end with alpha 0. The others must end visible.
    const std::array leaveItInvisible{disappear,  disappearloop, popOutGrowIn, walkleft,  walkright,
                                      waddleleft, waddleright,   dartleft,     dartright, flyleft,
                                      flyright,   flyup,         flydown};
    actor->rotation = 35;
    actor->setScale(0.8);
    // Stores the turned and shrunken pose as the rest pose. With an upright actor of scale 1, an
    // animation that ended on fixed values would pass unnoticed.
    actor.takeRestPose();
    const LiveCounts idle = live();
    // Relies on the numbers running without a gap from 1 to flydownloop, so a kind added behind
    // that one is not covered until the end is moved.
    for (int number = 1; number <= static_cast<int>(flydownloop); ++number) {
        SCOPED_TRACE(number);
        const auto id = static_cast<Animation>(number);
        // The kind before may have left the actor invisible or, after popOutGrowIn, at twice its
        // scale.
        actor->alpha = 1;
        effects.animator.resetItemAnim(actor);
        const Box before = actor->contentBounds();
        const Millis began = now();
        start({id, Trail::none, 1200ms});
        wait(100ms);
        EXPECT_FALSE(
            isNear({actor->contentBounds().left, actor->contentBounds().top}, {before.left, before.top}));

        playOut();
        // The end falls on a step and not exactly at 1200 ms, so anything from 1199 to 1221
        // passes. giftBounce takes about 50 ms longer.
        EXPECT_THAT((now() - began).count(), DoubleNear(id == giftBounce ? 1260 : 1210, 11));
        EXPECT_EQ(actor->position(), (Point{200, 150}));
        EXPECT_EQ(actor->rotation, 35);
        EXPECT_EQ(actor->xScale, id == popOutGrowIn ? 1.6 : 0.8);
        EXPECT_EQ(actor->alpha, std::ranges::count(leaveItInvisible, id) == 1 ? 0 : 1);
        // Some of what an animation sets going may outlive it, but must be gone 1100 ms after its
        // end.
        wait(1100ms);
        EXPECT_EQ(live(), idle);
    }
}

TEST_F(Animations, FirstStepsFollowThePhysics) {
    struct Case {
        Animation id;
        Property property;
        double first;
        double second;
    };
    // Values after the first and the second step. The first moves are shorter than the second:
    // walkleftloop goes from 200 to 186 and then to 162.667, so by 14 and then by 23.333.
    const auto cases = std::to_array<Case>({
        {hop, &DisplayObject::y, 147, 142.333},
        {balloon, &DisplayObject::xScale, 1.1, 1.292},
        {springy, &DisplayObject::yScale, 1.1, 1.283},
        {toybox, &DisplayObject::xScale, 0.32, 0.28},
        {shake, &DisplayObject::rotation, -4, -13.667},
        {basketShake, &DisplayObject::rotation, -2, -6.833},
        {floating, &DisplayObject::y, 150.333, 150.666},
        {walkleftloop, &DisplayObject::x, 186, 162.667},
        {dartright, &DisplayObject::x, 214, 237.333},
        {flyright, &DisplayObject::y, 151.499, 152.995},
        {flyuploop, &DisplayObject::y, 136, 112.667},
        {waddleleft, &DisplayObject::rotation, -2.591, 0.113},
        {waddleright, &DisplayObject::rotation, 2.591, -0.113},
        {waddlerightloop, &DisplayObject::rotation, -5.409, -8.113},
    });
    for (const auto& [id, property, first, second] : cases) {
        SCOPED_TRACE(static_cast<int>(id));
        actor.initScale = 1;
        // Ends the animation of the case before, which is still running after two steps and would
        // make the next start be ignored.
        effects.animator.resetItemAnim(actor);
        start({id, Trail::none, 1000ms});
        for (const double expected : {first, second}) {
            step();
            EXPECT_NEAR((*actor.node).*property, expected, 0.001);
        }
    }
}

TEST_F(Animations, ALoopComesBackFromTheOtherSide) {
    start({flyrightloop, Trail::none, 1400ms});
    wait(550ms);
    // It flies to the right from 200, so a negative x means that it has left on that side and come
    // in again from the left.
    EXPECT_THAT(actor->x, DoubleNear(-670, 30));
}

TEST_F(Animations, ASecondStartIsIgnoredButANewRestPoseCounts) {
    start({spin, Trail::none, 600ms});
    wait(300ms);
    // Half of the time gives one whole turn, so the full spin is two.
    EXPECT_NEAR(actor->rotation, -360, 0.01);
    start({disappear, Trail::none, 100ms});
    actor.initX = 40;
    playOut();
    // Had the second start counted, the actor would have vanished. The new initX does count,
    // because the rest pose is read at the end.
    EXPECT_EQ(actor->alpha, 1);
    EXPECT_EQ(actor->x, 40);
}

TEST_F(Animations, AResetLeavesNothingToDisturbTheNextAnimation) {
    actor.bounceY = actor.initY;
    for (const Animation id : {spin, popOutGrowIn, giftBounce, hop}) {
        SCOPED_TRACE(static_cast<int>(id));
        start({id, Trail::none, 300ms});
        step();
        effects.animator.resetItemAnim(actor);
        EXPECT_FALSE(actor.isAnimating());
        start({dartright, Trail::none, 14s});
        wait(1s);
        EXPECT_TRUE(actor.isAnimating());
        // A remnant of the earlier animation would pull the actor off this straight line, which
        // leads 99.33 to the right at the same height.
        EXPECT_TRUE(isNear(actor->position(), {299.33, 150}));
        EXPECT_EQ(actor->rotation, 0);
        effects.animator.resetItemAnim(actor);
    }
}

TEST_F(Animations, AnotherAnchorKeepsThePictureInPlace) {
    actor->xScale = -1;
    start({.id = floating, .duration = 100ms, .anchor = {0.25, 1}});
    // The anchor is where the position is measured from, so moving it alone would shift the
    // picture. The position must make up for that, in the mirrored direction here.
    EXPECT_TRUE(isNear(actor->contentBounds().centre(), {200, 150}));
    playOut();
    EXPECT_EQ(actor->anchorY, 0.5);

    actor.initAnchor = {0.25, 1};
    start({.id = floating, .duration = 100ms, .anchor = {0.25, 1}});
    // The rest pose already has the anchor asked for, so there is nothing to make up for.
    EXPECT_EQ(actor->position(), (Point{200, 150}));
    playOut();
    EXPECT_EQ(actor->anchorY, 1);
}

TEST_F(Animations, AVanishedActorGrowsBackUnlessItsTimerIsCancelled) {
    for (const bool isCancelled : {false, true}) {
        // It has vanished after 140 ms, is still away at 600 ms and is back by 1200 ms. That
        // return hangs on stickerTimer alone, so cancelling it leaves the actor invisible.
        start({disappearloop, Trail::none, 140ms});
        wait(600ms);
        EXPECT_EQ(actor->alpha, 0);
        if (isCancelled) {
            actor.stickerTimer.cancel();
        }
        wait(600ms);
        EXPECT_EQ(actor->alpha, isCancelled ? 0 : 1);
    }
}

TEST_F(Animations, ActorsMayBeMovedAndDroppedAndObjectsDestroyedMidway) {
    std::vector<AnimatedActor> actors;
    for (const double x : {10, 20, 30, 40, 50}) {
        // The vector grows without a reserve, so the actors already in motion are moved in memory
        // while their animations run.
        effects.animator.animateStart(actors.emplace_back(newActor({x, 0})),
                                      {walkrightloop, Trail::none, 500ms});
        step();
    }
    // Keeps the display object alive to look at after its actor is gone. Erasing also moves the
    // rest down: actors[0] is now the one from 20, actors[1] the one from 30.
    const Node dropped = actors[0].node;
    actors.erase(actors.begin());
    actors[0]->destroy();
    EXPECT_FALSE(actors[0].isAnimating());
    actors[1].initX = 33;

    wait(600ms);
    // It had walked away from 10, so dropping the actor has put its object back on the rest pose.
    EXPECT_EQ(dropped->x, 10);
    EXPECT_EQ(actors[1]->x, 33);
    EXPECT_EQ(live().listeners, 0);
}

TEST_F(Animations, TheGiftRaisesOneCloudOfDustOnTheFloorAtTakeOffAndAtLanding) {
    actor.bounceY = actor.initY;
    // With 1 ms between particles, a steady trail would give far more than the four expected after
    // two steps.
    start({.id = giftBounce, .particles = Trail::largeGiftDust, .duration = 900ms, .particleDuration = 1ms});
    for (int cloud = 0; cloud < 2; ++cloud) {
        ASSERT_TRUE(waitUntil([this] { return !particles().empty(); }, 1s));
        EXPECT_NEAR(particles()[0]->y, halfH + 120, 5);
        EXPECT_NEAR(actor->y, 150, 13); // one step of its flight
        wait(2 * stepLength);
        EXPECT_EQ(particles().size(), 4U);
        // Clears the first cloud, so that the next round waits for the one at landing.
        effects.layer.removeParticles();
    }
}

TEST_F(Animations, EveryTrailHasItsPicturesAndDiesAway) {
    const LiveCounts idle = live();
    for (int number = 1; number <= static_cast<int>(Trail::monkeys); ++number) {
        SCOPED_TRACE(number);
        start({giftBounce, static_cast<Trail>(number), 2s});
        EXPECT_TRUE(waitUntil([this] { return !particles().empty(); }, 2s));
        wait(100ms);
        // The reset stops new particles, while those already out live on until they fade, which
        // the 15 s allow for.
        effects.animator.resetItemAnim(actor);
        ASSERT_TRUE(waitUntil([&] { return live() == idle; }, 15s));
    }
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(Animations, ATrailStartsAtItsScaledAndMirroredOffsetAndDriftsBehind) {
    const Node group = engine().stage.newGroup();
    group->insert(actor.node);
    group->moveTo({7, 9});
    actor->xScale = -0.5;
    actor->yScale = 0.5;
    start({dartright, Trail::hearts, 1400ms, {100, 20}});
    step();
    const Node heart = particles().at(0);
    // The offset (100, 20) takes on the actor's scale of -0.5 and 0.5 and becomes (-50, 10). With
    // the group at (7, 9) and the actor at 210 after one step, the heart starts at (167, 169).
    EXPECT_TRUE(isNear(heart->position(), {7 + 210 - 50, 9 + 150 + 10}));
    EXPECT_EQ(heart->width, 12.5);
    step();
    // The heart falls back to the left while the actor darts to the right.
    EXPECT_THAT(heart->x - 167, DoubleNear(-4.5, 1.5));
}

TEST_F(Animations, TheLickClimbsTheStageAndAnyStartPutsItBack) {
    start({floating, Trail::lickgame, 1s});
    wait(10 * stepLength);
    EXPECT_NEAR(particles().back()->x, 331 + 12.5, 10);

    AnimatedActor other = newActor();
    // The place of the lick is not the actor's own: a start of another actor, even with default
    // values, takes it from about 343 back to about 257.
    effects.animator.animateStart(other, {});
    step();
    EXPECT_NEAR(particles().back()->x, 256 + 1.25, 10);
    EXPECT_NEAR(particles().back()->y, 169 - 5.5, 5.5);
}

} // namespace
} // namespace pemberlin
