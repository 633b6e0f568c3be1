// Connect the Dots: one numbered dot. It is hidden at first, then white, and coloured once it is touched.
#pragma once

#include "engine/scope.h"
#include "engine/stage.h"

namespace pemberlin::connectTheDots {

class Dot {
public:
    /// `index` is its place in the counting order, from 0. Its tweens belong to `scope`.
    Dot(Stage& stage, Scope& scope, const Node& group, Point at, int index, int number);

    bool isColoured() const { return coloured->alpha > 0; }
    bool hasBegunToShow() const { return isColoured() || white->alpha > 0; }
    bool isFullyShown() const { return isColoured() || white->alpha >= 1; }

    /// Whether it has been revealed and not yet touched.
    bool isWaiting() const { return isRevealed && !isColoured(); }

    /// Pops it in after `delay`, with `popped` at the top of the pop. A second call while it is still to come
    /// replaces the first, and brings it in plainly and without `popped`.
    void reveal(Millis delay, Callback popped);

    /// Makes it swell to catch the eye, 200 ms from now.
    void hint();

    void colourIn();
    void fadeOut(Millis time);

    const int number;
    const Node box; ///< takes the touches, and is larger than the dot

private:
    Tween pop(const Node& part, double restScale, Millis delay, Callback atTop = {});

    Scope& scope;
    Node white;
    Node coloured;
    Node label;
    Tween whiteAnim;
    Tween labelAnim;
    bool isRevealed = false;
};

} // namespace pemberlin::connectTheDots
