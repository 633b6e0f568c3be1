// Who hears a touch, which finger counts, and the scroll view.
#include "engine/scrollView.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

using enum TouchPhase;

constexpr Point middle{100, 100};

struct Touches : testing::Test, EngineHarness {
    Touches() {
        // Receives the touches that no object claimed.
        scope.on(engine().input.touches,
                 [this](const Touch& touch) { unclaimed.emplace_back(touch.phase, touch.x); });
    }

    Node listening(Node node, const std::string& name, bool claims = false) {
        scope.onTouch(node, [this, name, claims](const Touch&) {
            log += name;
            return claims;
        });
        return node;
    }

    Node square(const Node& group) { return stage.newRect(group, {40, 40}, middle); }

    /// The names of those who hear a touch begin there.
    std::string reachedAt(Point at) {
        // Cancelling comes before clearing, because the end of the previous touch may itself be
        // written to both logs.
        engine().input.cancelTouch();
        log.clear();
        unclaimed.clear();
        touch(began, at);
        // The star marks a touch that nobody claimed.
        return log + (unclaimed.empty() ? "" : "*");
    }

    Stage& stage = engine().stage;
    const Node& root = stage.root();
    std::string log;
    std::vector<std::pair<TouchPhase, double>> unclaimed;
    Scope scope{engine()};
};

TEST_F(Touches, GoFromFrontToBackUntilClaimedAndAGroupHearsOnce) {
    listening(square(root), "a");
    const Node claimer = listening(square(root), "b", true);
    const Node group = listening(stage.newGroup(), "G");
    listening(square(group), "c");
    listening(square(group), "d");
    // G is heard right after d, its front child, and not again after c. b claims the touch, so a
    // and the star are missing.
    EXPECT_EQ(reachedAt(middle), "dGcb");
    claimer->destroy();
    EXPECT_EQ(reachedAt(middle), "dGca*");
    EXPECT_EQ(reachedAt({121, 100}), "*");
}

TEST_F(Touches, ASwitchThatShowsItsTwinIsNotHitTwice) {
    const Node twin = listening(square(root), "twin");
    twin->alpha = 0;
    // The switch lies in front and shows its twin while the touch is on its way back. The twin was
    // hidden when the touch arrived, so it must not hear it. The switch writes no name, which
    // leaves the star alone.
    scope.onTouch(square(root), [&](const Touch&) { twin->alpha = 1; });
    EXPECT_EQ(reachedAt(middle), "*");
}

TEST_F(Touches, MissWhatIsHiddenMaskedFlatOrTurnedAway) {
    const Node group = stage.newGroup();
    const Node item = listening(square(group), "a", true);
    group->alpha = 0;
    EXPECT_EQ(reachedAt(middle), "*");
    item->isHitTestable = true;
    EXPECT_EQ(reachedAt(middle), "a");

    item->rotation = 45;
    // Turned by 45 degrees, the square reaches 28.3 along the axes but 20 along the diagonals.
    // (119, 119) is 26.9 out on a diagonal and misses; (126, 100) is 26 out on an axis and hits.
    EXPECT_EQ(reachedAt({119, 119}), "*");
    EXPECT_EQ(reachedAt({126, 100}), "a");
    item->mask = Mask{{10, 10}};
    EXPECT_EQ(reachedAt({110, 100}), "*");
    // With no width left, the item is missed even at its own centre.
    item->xScale = 0;
    EXPECT_EQ(reachedAt(middle), "*");
}

TEST_F(Touches, FindAPictureWhereItShowsAndATouchAreaAnywhere) {
    // The lemon's picture is transparent in its corners; the touch area's everywhere.
    const Node lemon = listening(stage.newImage("Images/lemon.png", {-80, 96}, middle), "L");
    EXPECT_EQ(reachedAt(middle), "L*");
    // At 38 and 46 from the middle, the corners lie within the picture's half size of 40 by 48, so
    // only the transparent pixels explain a miss.
    for (const Point corner : {Point{62, 54}, Point{138, 54}, Point{62, 146}, Point{138, 146}}) {
        EXPECT_EQ(reachedAt(corner), "*") << corner.x << ", " << corner.y;
    }
    const Node area = listening(stage.newImage("Images/UI/playButtonTouch.png", {80, 96}, middle), "A");
    area->toBack();
    EXPECT_EQ(reachedAt({62, 54}), "A*");
    EXPECT_EQ(reachedAt(middle), "LA*");

    // Hidden but hit-testable, a picture is an invisible touch area too, and a lemon over a button
    // hides it wherever the lemon shows.
    lemon->alpha = 0;
    lemon->isHitTestable = true;
    EXPECT_EQ(reachedAt({62, 54}), "LA*");
    lemon->alpha = 1;
    // The lemon covers the area where its picture shows, not at its corner, and objects passed as
    // the last argument are not counted.
    EXPECT_TRUE(stage.isCoveredAt(area, middle));
    EXPECT_FALSE(stage.isCoveredAt(area, {62, 54}));
    EXPECT_FALSE(stage.isCoveredAt(area, middle, std::array{lemon}));
}

TEST_F(Touches, FocusSendsTheRestOfOneTouchToOneObject) {
    const Node item = listening(square(root), "a");
    scope.onTouch(item, [&](const Touch&) { engine().input.setFocus(item); });
    listening(stage.newRect({40, 40}, {300, 100}), "b", true);
    drag(middle, {300, 100}, 2 * stepLength);
    // The beginning, two moves and the end all go to a, though the finger finishes over b. The
    // next touch reaches b, so focus ends with its touch.
    EXPECT_EQ(log, "aaaa");
    EXPECT_EQ(reachedAt({300, 100}), "b");
}

TEST_F(Touches, ANewFingerTakesOverFromOneThatRests) {
    touch(began, {10, 0}, 1);
    touch(moved, {13, 0}, 1);
    touch(began, {200, 0}, 2);
    // Finger 1 had moved only 3 and was cancelled when finger 2 began, so its own end must not be
    // heard.
    touch(ended, {13, 0}, 1);
    touch(ended, {200, 0}, 2);
    using testing::Pair;
    EXPECT_THAT(unclaimed, ElementsAre(Pair(began, 10), Pair(moved, 13), Pair(cancelled, 13),
                                       Pair(began, 200), Pair(ended, 200)));
}

TEST_F(Touches, ANewFingerNeverTakesOverFromOneThatDrags) {
    touch(began, {10, 0}, 1);
    touch(moved, {60, 0}, 1);
    unclaimed.clear();
    // Resting for a second does not turn a drag of 50 back into a finger that can be displaced.
    wait(1s);
    touch(began, {200, 0}, 2);
    touch(ended, {200, 0}, 2);
    touch(ended, {70, 0}, 1);
    EXPECT_THAT(unclaimed, ElementsAre(testing::Pair(ended, 70)));
}

TEST_F(Touches, AListenerMayDestroyTheScrollViewThatItHears) {
    auto view = std::make_unique<ScrollView>(engine(), root, Box{0, 0, 200, 200}, 0);
    // The view goes while its own signal is calling this listener, and the rest of the drag
    // arrives without it.
    scope.on(view->touches, [&view](const Touch&) { view.reset(); });
    drag(middle, {100, 50});
    EXPECT_EQ(live().objects, 0);
}

TEST_F(Touches, AScrollViewFollowsGlidesOnAndSettlesAtItsEnds) {
    ScrollView view(engine(), root, {0, 0, 200, 200}, 20);
    stage.newRect(view.content(), {200, 1000}, {100, 500});
    const auto scrolled = [&view] { return -view.content()->y; };

    drag({100, 150}, {100, 100}, 200ms);
    EXPECT_NEAR(scrolled(), 50, 1e-9);
    wait(5s);
    const double glided = scrolled();
    EXPECT_GT(glided, 100);
    drag({100, 250}, {100, 50});
    EXPECT_EQ(scrolled(), glided) << "a touch that begins outside the window";

    drag({100, 190}, {100, 10}, 50ms);
    wait(5s);
    // The lower end is the content plus the margin less the window: 1000 + 20 - 200 = 820.
    EXPECT_EQ(scrolled(), 820);
    drag({100, 10}, {100, 190}, 50ms);
    wait(5s);
    EXPECT_EQ(scrolled(), 0);
}

} // namespace
} // namespace pemberlin
