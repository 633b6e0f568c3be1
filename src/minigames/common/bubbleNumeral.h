// The number that the guide is thinking of, shown in its thought bubble.
#pragma once

#include "lesson/lesson.h"
#include "minigames/common/floater.h"

namespace pemberlin {

/// It stands on the stage itself, above the game group, whose scale and offset do not apply to it.
class BubbleNumeral {
public:
    /// Where a single digit stands. The games put their touch areas there too, inside the game group.
    static Point placeOn(LayoutClass layout);

    static constexpr Size touchBoxSize{100, 100};
    static constexpr Size promptStripSize{100, 400};

    /// Builds it hidden. A 10 stands a little further left.
    BubbleNumeral(const LessonServices& services, int number);

    const Node& node() const { return digits; }

    /// Pops the bubble in, and the numeral 80 ms later. A pop of the numeral still under way is dropped.
    void popIn();

    /// After `delay`, pops the bubble out and lets the numeral flash away. A numeral that does not show stays
    /// hidden. Cancel the timer to call it off.
    Timer popOut(Millis delay);
    void popOut();

    /// In a bubble that is there already, without a pop.
    void show() { digits->alpha = 1; }
    void hide();

    /// Call once a step, in the games where it bobs.
    void bob();

private:
    ThoughtBubble& bubble;
    OwnedNode digits;
    Floater floater;
    Scope pop;
    Scope scope;
};

} // namespace pemberlin
