/*
 * Builds a page's tab and bar, then gives it a content group that either scrolls or stands still.
 * One of `makeScrolling` and `makeFixed` must run before anything is added, since all the adding
 * methods put their nodes in that group. Headings and captions are texts from `addText` with a
 * little changed afterwards.
 */
#include "parents/menuPage.h"

namespace pemberlin {
namespace {

constexpr double hiddenAlpha = 0.6;
constexpr double rateButtonRoom = 110;

/// As a share of the text's size. The font's own spacing leaves room for stacked accents, and is far too
/// loose.
constexpr double lineSpacing = 1.315;

} // namespace

MenuPage::MenuPage(const ParentsServices& game, Layout layout, const Node& menuGroup, std::string_view label,
                   double tabX)
    : game(game), layout(layout), group(stage().newGroup(menuGroup)) {
    const ScreenMetrics& metrics = layout.metrics;
    const double tabY = metrics.screenOriginY + 30;
    tabImage = stage().newImage(group, "Images/UI/forParentsTab.png", {88, 52}, {tabX, tabY});
    stage().newText(group, label, {.font = game.font, .size = 16}, {tabX, tabY - 6});

    const double top = tabY + 7;
    // The bar runs from just under the tab to the screen's bottom, or to 110 above it where the
    // rate button needs the room.
    const double bottom = metrics.screenBottom() - (layout.hasRateButton ? rateButtonRoom : 0);
    bar = stage().newImage(group, "Images/UI/forParentsBlueBar.png", {840, bottom - top}, {halfW, top});
    bar->anchorY = 0;
}

// A page that is not shown stays visible at 0.6, so its scroll view has to be switched off
// separately.
void MenuPage::setShown(bool isShown) {
    shown = isShown;
    group->alpha = shown ? 1 : hiddenAlpha;
    if (shown) {
        group->toFront();
    }
    if (scrollView) {
        scrollView->isEnabled = shown;
    }
}

ScrollView& MenuPage::makeScrolling(double unusedHeight) {
    const ScreenMetrics& metrics = layout.metrics;
    // The bar is anchored at its top, so `y` is its upper edge. The window keeps 4 clear of it
    // above and below.
    const Box window{0, bar->y + 4, 700, bar->y + bar->height - 4};
    scrollView.emplace(game.engine, group, window, -unusedHeight - 0.3 * metrics.screenOriginY);
    scrollView->placeBar(metrics.safeScreenEdgeX - 4);
    contentGroup = scrollView->content();
    // This has to follow the line that sets `contentGroup`. Anchored at its right edge, the cloud
    // reaches 4 past the screen's edge and scrolls with the text.
    addImage("Images/UI/forParentsCloud.png", {140, 40}, {metrics.screenEdgeX + 4, 0})->setAnchor(1, 0);
    return *scrollView;
}

// The scale is the screen's height as a share of the stage's, so a screen of three quarters the
// height gives 0.75.
void MenuPage::makeFixed(double yWithRateButton, double yWithout) {
    contentGroup = stage().newGroup(group);
    contentGroup->anchorChildren = true;
    contentGroup->moveTo({halfW, layout.hasRateButton ? yWithRateButton : yWithout});
    contentGroup->setScale(layout.metrics.screenH / stageSize.height);
}

Node MenuPage::addImage(std::string_view path, Size size, Point at, double scale) const {
    Node image = stage().newImage(contentGroup, path, size, at);
    image->setScale(scale);
    return image;
}

Node MenuPage::addHeading(std::string_view text, double y) const {
    Node heading = addText(text, {}, {margin, y}, 16);
    heading->tint = {1, 0.9, 0};
    return heading;
}

// Undoes the left anchor from `addText`, so that `at` is the caption's middle.
Node MenuPage::addCaption(std::string_view text, Point at) const {
    Node caption = addText(text, {}, at);
    caption->anchorX = 0.5;
    return caption;
}

// The line spacing grows with the size: 14 gives 18.41, and a heading's 16 gives 21.04.
Node MenuPage::addText(std::string_view text, Size box, Point at, double size) const {
    TextStyle style{game.font, size, box.width, box.height, Align::left, size * lineSpacing};
    Node node = stage().newText(contentGroup, text, std::move(style), at);
    node->anchorX = 0;
    return node;
}

} // namespace pemberlin
