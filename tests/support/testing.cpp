/*
 * Turns the game's own types into text for failure messages. The operators stand in the same
 * namespace as those types, which is how GoogleTest finds them when it prints a value, also inside
 * containers.
 */
#include "support/testing.h"

#include <ostream>

namespace pemberlin {

testing::AssertionResult isNear(Point actual, Point expected, double tolerance) {
    // A distance of exactly the tolerance still passes. The message carries both points, as the
    // bare result would not show them.
    return testing::AssertionResult(distance(actual, expected) <= tolerance)
           << actual << " against " << expected;
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Colour colour) {
    return out << "rgb(" << colour.r << ", " << colour.g << ", " << colour.b << ')';
}

std::ostream& operator<<(std::ostream& out, ScreenState state) {
    return out << nameOf(state);
}

std::ostream& operator<<(std::ostream& out, LiveCounts live) {
    return out << live.objects << " objects, " << live.timers << " timers, " << live.tweens << " tweens, "
               << live.listeners << " listeners";
}

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    // Image and text are written with nothing between them, so whichever is empty simply drops
    // out.
    return out << shown.image << shown.text << " at " << shown.centre();
}

std::ostream& operator<<(std::ostream& out, const SoundStarted& started) {
    return out << started.sound << " on channel " << started.channel << " at " << started.at.count() << " ms";
}

} // namespace pemberlin
