// A window onto content that is taller than it: dragged up and down, with momentum and a bar.
#pragma once

#include "engine/scope.h"

namespace pemberlin {

class ScrollView {
public:
    /// Makes the view in `group`, covering `window` in that group's coordinates. Scrolling stops
    /// `bottomMargin` below the content's bounds, or above them when the margin is negative.
    ScrollView(Engine& engine, const Node& group, Box window, double bottomMargin);

    /// Put what scrolls in here. Its origin is the window's top left corner.
    const Node& content() const { return contentGroup; }

    /// Every touch that the view gets. It takes the focus when a touch begins; a listener may hand it on.
    Signal<Touch> touches;

    /// A view that is not enabled lets touches pass.
    bool isEnabled = true;

    /// Moves the bar's right edge, for a window that reaches beyond the screen.
    void placeBar(double right) { bar->x = right; }

private:
    bool touched(const Touch& touch);
    void step();
    void showBar(bool isMoving);
    double scrollRange() const;

    Input& input;
    double height;
    double bottomMargin;
    OwnedNode view;
    Node contentGroup;
    Node bar;
    double fingerY = 0;
    double offset = 0; ///< how far the content is scrolled up
    double previousOffset = 0;
    double velocity = 0;
    Scope scope;
};

} // namespace pemberlin
