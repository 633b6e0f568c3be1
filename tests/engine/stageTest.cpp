// The stage: its tree, anchors, bounds and texts.
#include "support/testing.h"

namespace pemberlin {
namespace {

struct OnStage : testing::Test, EngineHarness {
    Stage& stage = engine().stage;
    Node group = stage.newGroup();
};

TEST_F(OnStage, ANewObjectIsOnTopAndKeepsItsLocalPlaceInAGroup) {
    const Node apple = stage.newImage("Images/apple.png", {20, 20}, {10, 10});
    const Node pear = stage.newImage("Images/pear.png", {20, 20});
    EXPECT_EQ(scene().back().node, pear);

    group->moveTo({100, 50});
    group->insert(pear);
    // Inserting puts an object on top of the group's children and keeps its local place: (10, 10)
    // in a group at (100, 50) is (110, 60) on the stage.
    group->insert(apple);
    EXPECT_EQ(scene().back().node, apple);
    EXPECT_TRUE(isNear(find("apple.png").centre(), {110, 60}));

    apple->toBack();
    EXPECT_THAT(group->children(), ElementsAre(apple, pear));
    apple->toFront();
    EXPECT_THAT(group->children(), ElementsAre(pear, apple));
}

TEST_F(OnStage, AHandleKnowsThatItsObjectIsGoneAndIsHarmlessThen) {
    const Node child = stage.newRect(group, {1, 1});
    { const OwnedNode owner(group); }
    // The owner destroyed the group at the end of its block, and the child with it. Writes through
    // the empty handle must do nothing, and a dead group must yield an empty handle, not an object
    // placed elsewhere.
    EXPECT_FALSE(child);
    child->x = 5;
    child->toFront();
    child->destroy();
    EXPECT_FALSE(stage.newRect(group, {1, 1}));
    EXPECT_EQ(live().objects, 0);
}

TEST_F(OnStage, AnObjectTurnsAndScalesAboutItsAnchor) {
    const Node bar = stage.newRect(group, {40, 10}, {100, 100});
    bar->setAnchor(0, 1);
    // The anchor (0, 1) puts the bottom left corner at (100, 100), so the centre lies 20 right and
    // 5 up.
    EXPECT_TRUE(isNear(bar->contentBounds().centre(), {120, 95}));

    bar->rotation = 90;
    group->xScale = -2;
    // The quarter turn carries the centre's offset from (20, -5) to (5, 20), giving (105, 120);
    // the group's scale of -2 then makes x -210.
    EXPECT_TRUE(isNear(bar->contentBounds().centre(), {-210, 120}));
    EXPECT_NEAR(bar->contentWidth(), 20, 1e-9);
    EXPECT_NEAR(bar->contentHeight(), 40, 1e-9);
    EXPECT_TRUE(isNear(bar->contentToLocal(bar->localToContent({3, 4})), {3, 4}));
}

TEST_F(OnStage, AGroupHeedsItsAnchorOnlyWhenAnchoredToItsChildrenHiddenOnesToo) {
    const Node shown = stage.newRect(group, {20, 20}, {10, 10});
    const Node hidden = stage.newRect(group, {20, 20}, {90, 10});
    hidden->alpha = 0;
    stage.newGroup(group)->moveTo({500, 500});
    group->setAnchor(1, 0);
    EXPECT_TRUE(isNear(shown->contentPosition(), {10, 10}));

    group->anchorChildren = true;
    // The children span x from 0 to 100, and the anchor pulls their right edge to the group's
    // origin: 10 - 100 = -90. The empty group at (500, 500) does not widen the span.
    EXPECT_TRUE(isNear(shown->contentPosition(), {-90, 10}));
    hidden->x = 190;
    EXPECT_TRUE(isNear(shown->contentPosition(), {-190, 10}));
}

TEST_F(OnStage, AlphaMultipliesDownTheTreeAndAMissingPictureStopsNothing) {
    stage.newImage(group, "Images/none.png", {9, 9}, {50, 50})->alpha = 0.5;
    group->alpha = 0.5;
    EXPECT_EQ(find("none.png").alpha, 0.25);
    EXPECT_THAT(missing(), ElementsAre("Images/none.png"));
    group->alpha = 0;
    EXPECT_THAT(scene(), IsEmpty());
}

TEST_F(OnStage, TextWrapsBetweenWordsAndAtLineFeeds) {
    // One unit more than two words need, so "three" has to wrap, and right alignment leaves that
    // unit in front of the first line. The long word is wider than the room and stays whole.
    const double room = platform().graphics.textWidth("Andika", 16, "one two") + 1;
    const Node text = stage.newText(group, "one two three\n\nincomprehensibly so",
                                    {.font = "Andika", .size = 16, .width = room, .align = Align::right});
    const TextBlock& block = *text->textBlock();
    const auto reads = [](const char* words) { return testing::Field(&TextBlock::Line::text, words); };
    ASSERT_THAT(block.lines, ElementsAre(reads("one two"), reads("three"), reads(""),
                                         reads("incomprehensibly"), reads("so")));
    EXPECT_TRUE(isNear(block.lines[0].topLeft, {1, 0}));
    EXPECT_EQ(text->width, room);
    EXPECT_NEAR(text->height, 5 * block.lineHeight, 1e-9);

    stage.setText(text, "one");
    EXPECT_EQ(text->height, block.lineHeight);
}

} // namespace
} // namespace pemberlin
