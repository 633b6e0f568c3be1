// Everything on the parents' menu can be read, on every screen: measured with the real font.
#include "player/grownUp.h"
#include "support/testing.h"

#include <span>

namespace pemberlin {
namespace {

using testing::Combine;
using testing::Values;

/// A line of text or a picture, as large as it looks.
struct Mark {
    std::string name;
    Box box;
};

/// All that lies on the page that is shown, scrolled into view or not.
std::vector<Mark> marksOnPage(const Harness& game) {
    // What counts as the page is told by drawing order: the walk starts one past the blue bar, so
    // the bar must be in the scene.
    const Node bar = game.find("forParentsBlueBar.png").node;
    const std::vector<Shown> scene = game.scene();
    std::vector<Mark> marks;
    for (auto shown = std::ranges::find(scene, bar, &Shown::node) + 1; shown != scene.end(); ++shown) {
        if (const TextBlock* block = shown->node->textBlock()) {
            const Point corner{-shown->node->width / 2, -shown->node->height / 2};
            for (const TextBlock::Line& line : block->lines) {
                const Point middle = corner + line.topLeft + Point{line.width / 2, block->lineHeight / 2};
                const double size = block->style.size; // the letters lie a little below the line's middle
                // For letters of size 20 the box reaches from 8 above the line's middle to 14
                // below it. The 0.1 taken off the width keeps lines that merely touch from
                // counting as overlapping.
                const Box ink = Box::around(middle + Point{0, size * 0.15}, {line.width - 0.1, size * 1.1});
                marks.push_back({line.text, shown->node->toStage().apply(ink)});
            }
        } else if (shown->node->parent() != game.find("forParentsBackButton.png").node->parent() &&
                   !shown->image.ends_with("Cloud.png")) {
            // Pictures beside the back button under the same parent, and clouds, were left out
            // above, since they are not the page's content.
            marks.push_back({shown->image, shown->bounds});
        }
    }
    // A blank line of text has nothing to read, and would otherwise be reported as an overlap
    // without a name.
    std::erase_if(marks, [](const Mark& mark) { return mark.name.empty(); });
    return marks;
}

/// Whether a scroll bar lies on the screen, in front of the shown page's blue bar.
bool showsScrollBar(const Harness& game) {
    const Stage& stage = game.engine().stage;
    const DisplayObject* const blueBar = &*game.find("forParentsBlueBar.png").node;
    std::vector<DrawItem> items;
    stage.drawList(items);
    // Starting at the blue bar leaves out whatever is drawn behind it. Without the bar in the list
    // the range is empty and the answer is no.
    return std::any_of(
        std::ranges::find(items, blueBar, &DrawItem::object), items.end(), [&](const DrawItem& item) {
            const Box box = item.object->contentBounds();
            return item.mask != nullptr && item.object->kind() == DisplayObject::Kind::rectangle &&
                   item.alpha > 0.4 && stage.viewport().safe.contains({box.right, box.bottom});
        });
}

class MenuLayout : public testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    // With the flag false the build takes the subscription's bundle ID, which goes with a menu
    // that has no rate button.
    static void choosePromotion(BuildSettings& version) {
        version.bundleID = std::get<bool>(GetParam()) ? version.bundleID : version.subscriptionBundleID;
    }

    GameHarness game{{.device = std::get<std::string>(GetParam()), .adjustSettings = choosePromotion}};
};

// Three devices with the flag on and off make six runs.
INSTANTIATE_TEST_SUITE_P(, MenuLayout, Combine(Values("tablet", "phone960", "phone"), testing::Bool()));

TEST_P(MenuLayout, NothingOverlapsAndTheLastLineCanBeReached) {
    passGate(game);
    const Box screen = game.engine().stage.viewport().visible;
    const Box bar = game.find("forParentsBlueBar.png").bounds;
    const bool hasRateButton = std::get<bool>(GetParam());
    EXPECT_EQ(game.shows("rateButton.png"), hasRateButton);
    EXPECT_NEAR(bar.bottom, screen.bottom - (hasRateButton ? 110 : 0), 1e-6);

    for (const std::string_view tab : {"About", "Settings", "Games", "Support"}) {
        SCOPED_TRACE(tab);
        game.tap(tab);
        const std::vector<Mark> marks = marksOnPage(game);
        // An almost empty page would pass the loops below without proving anything.
        ASSERT_GT(marks.size(), 5U);
        for (const Mark& mark : marks) {
            EXPECT_GE(mark.box.top, bar.top) << mark.name;
            EXPECT_TRUE(mark.box.left > 70 && mark.box.right < 440) << mark.name;
            // The span ends just before the mark itself, so a pair is compared once: four marks
            // need 0 + 1 + 2 + 3 = 6 comparisons.
            for (const Mark& other : std::span(marks.data(), &mark)) {
                EXPECT_FALSE(mark.box.overlaps(other.box)) << mark.name << " overlaps " << other.name;
            }
        }

        // Twelve flicks of 160 units are meant to reach the end of the longest page. They run at x
        // = 40, left of the 70 where marks may begin, and the second's wait lets the page come to
        // rest.
        for (int flicks = 0; flicks < 12; ++flicks) {
            game.drag({40, 240}, {40, 80}, 200ms);
            game.wait(1s);
        }
        EXPECT_EQ(showsScrollBar(game), tab == "About" || tab == "Support");
        const auto bottomOf = [](const Mark& mark) { return mark.box.bottom; };
        // The marks are measured again, because scrolling has moved them.
        const Mark last = std::ranges::max(marksOnPage(game), {}, bottomOf);
        EXPECT_LE(last.box.bottom, bar.bottom - 4) << last.name;
        // The last line must also not have been scrolled up too far: it ends in the lower half of
        // the bar.
        EXPECT_GT(last.box.top, bar.centre().y) << last.name;
    }
}

} // namespace
} // namespace pemberlin
