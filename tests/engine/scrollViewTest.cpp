// How a scroll view follows a finger, coasts and comes to rest.
#include "engine/scrollView.h"

#include "support/testing.h"

namespace pemberlin {
namespace {

/// A window 200 high onto content 1000 high, of which the last 100 are never scrolled to.
class Scrolling : public testing::Test {
protected:
    Scrolling() { harness.engine().stage.newRect(view.content(), {10, 1000}, {50, 500}); }

    double scrolled() const { return -view.content()->y; }

    /// Drags the content up and leaves the finger resting on it.
    void pull(double distance) {
        harness.touch(TouchPhase::began, {100, 200});
        harness.touch(TouchPhase::moved, {100, 200 - distance});
        harness.wait(300ms);
    }

    void letGo() {
        harness.engine().input.cancelTouch();
        harness.wait(5s);
    }

    EngineHarness harness;
    ScrollView view{harness.engine(), harness.engine().stage.root(), {0, 50, 300, 250}, -100};
};

TEST_F(Scrolling, FollowsAFingerEvenOutOfItsWindowAndStaysWhereItIsPut) {
    pull(180);
    EXPECT_NEAR(scrolled(), 180, 0.01);
    letGo();
    EXPECT_NEAR(scrolled(), 180, 0.01);

    harness.drag({100, 260}, {100, 100}); // begins below the window
    EXPECT_NEAR(scrolled(), 180, 0.01);
}

TEST_F(Scrolling, CoastsAfterAFlickUntilAFingerCatchesIt) {
    harness.drag({100, 200}, {100, 100}, 100ms);
    harness.wait(200ms);
    const double caughtAt = scrolled();
    EXPECT_GT(caughtAt, 200);

    pull(0);
    letGo();
    EXPECT_EQ(scrolled(), caughtAt);
}

TEST_F(Scrolling, SpringsBackFromEitherEnd) {
    pull(-40);
    EXPECT_LT(scrolled(), 0);
    letGo();
    EXPECT_EQ(scrolled(), 0);

    harness.drag({100, 240}, {100, 0}, 50ms);
    harness.wait(5s);
    EXPECT_EQ(scrolled(), 700);
}

} // namespace
} // namespace pemberlin
