// Dragging, for the games in which the child carries something: the held object trails the finger.
#pragma once

#include "lesson/lessonServices.h"

#include <optional>
#include <span>

namespace pemberlin {

class Drag {
public:
    struct Handlers {
        /// A touch has begun while input is on. To drag something, call `pickUp` from here.
        std::function<void(Point finger)> began;

        /// The finger has left the screen, or its touch was cancelled. Nothing is held any more.
        Callback dropped;

        /// Optional: any phase of any touch while input is on.
        Callback touched{};
    };

    /// `drift` is taken off the held object's position every step. The finger is on the stage and the object
    /// in its group, and the games make up for a shifted group in this way.
    Drag(const LessonServices& services, Point drift) : services(services), drift(drift) {}

    /// Listens until the scope ends, behind every object that takes taps.
    void listen(Scope& scope, const Handlers& handlers);

    /// Whether the finger is on the object's upright box.
    static bool isOn(const Node& object, Point finger) { return object->contentBounds().contains(finger); }

    /// Of these, the one that the child sees under the finger: the front-most that shows there, or else the
    /// front-most whose upright box holds the finger, so that a touch just beside a thin numeral still takes
    /// it. Nothing when the finger is on none of them.
    std::optional<std::size_t> frontmostAt(std::span<const Node> objects, Point finger) const;

    void pickUp(const Node& object, Point finger);
    bool isHolding() const { return static_cast<bool>(currentItem); }

    /// Where the finger that holds, or last held, something was last seen.
    Point finger() const { return target; }

    /// Call once a step: the held object goes a quarter of the way to the finger.
    void follow() const;

private:
    const LessonServices& services;
    Point drift;
    Node currentItem;
    Point target;
};

} // namespace pemberlin
