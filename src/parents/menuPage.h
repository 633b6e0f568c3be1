// One page of the parents' menu: its tab, the blue bar under it, and the means to put things on it.
#pragma once

#include "core/screenMetrics.h"
#include "engine/scrollView.h"
#include "parents/parentsServices.h"

namespace pemberlin {

class MenuPage {
public:
    /// The left edge of the texts, and the width of their column.
    static constexpr double margin = halfW - 175;
    static constexpr double columnWidth = 355;

    struct Layout {
        const ScreenMetrics& metrics;
        bool hasRateButton; ///< which stands below the bar and leaves it less room
    };

    MenuPage(const ParentsServices& game, Layout layout, const Node& menuGroup, std::string_view label,
             double tabX);

    const Node& tab() const { return tabImage; }

    /// The page that is shown lies in front. The others are dimmed, and only their tabs show above its bar.
    void setShown(bool shown);
    bool isShown() const { return shown; }

    // A page is given its content in one of two ways.

    /// Content taller than the bar, with y counted from its top. Scrolling stops `unusedHeight` short of
    /// the end of its last text box.
    ScrollView& makeScrolling(double unusedHeight);

    /// Content that does not scroll, wherever it is laid out, is centred at one of two heights and shrinks
    /// with the screen.
    void makeFixed(double yWithRateButton, double yWithout);

    const Node& content() const { return contentGroup; }
    Stage& stage() const { return game.engine.stage; }

    Node addImage(std::string_view path, Size size, Point at, double scale = 1) const;
    Node addHeading(std::string_view text, double y) const;

    /// One line, centred.
    Node addCaption(std::string_view text, Point at) const;

    /// A text that wraps in a box and starts at its top. `at` is the middle of the box's left edge.
    Node addText(std::string_view text, Size box, Point at, double size = 14) const;

private:
    const ParentsServices& game;
    Layout layout;
    Node group;
    Node tabImage;
    Node bar;
    Node contentGroup;
    std::optional<ScrollView> scrollView;
    bool shown = false;
};

} // namespace pemberlin
