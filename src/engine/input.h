// Touches, keys and controller axes, on their way from the host to whoever listens.
#pragma once

#include "engine/signal.h"
#include "engine/time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pemberlin {

class Scheduler;
class Stage;

enum class TouchPhase { began, moved, ended, cancelled };

/// Positions are on the stage.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;

    Point point() const { return {x, y}; }
    bool began() const { return phase == TouchPhase::began; }
    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string keyName;
    int nativeKeyCode = 0;
    KeyPhase phase = KeyPhase::down;
};

struct AxisEvent {
    std::string type; ///< "x", "y", "leftX" or "leftY"
    double value = 0; ///< from -1 to 1
};

class Input {
public:
    Input(const Stage& stage, const Scheduler& scheduler) : stage(stage), scheduler(scheduler) {}

    /// Touches that no object claimed.
    Signal<Touch> touches;
    Signal<KeyEvent> keys;
    Signal<AxisEvent> axes;

    /// For the host: what one finger does. The game sees one touch at a time, and a small child grips the
    /// screen, so a new finger takes over from one that is resting (whose touch is cancelled), but never from
    /// one that is dragging.
    ///
    /// The objects under the finger are listed once, front to back, before any listener runs. The touch goes
    /// down that list until a listener claims it, and then to `touches`.
    void finger(std::int64_t id, TouchPhase phase, Point at);

    /// For the host: cancels the touch under way, if any, as when the window loses the pointer.
    void cancelTouch();

    /// Sends the rest of the touch under way to this object alone. An empty handle lets go of it.
    void setFocus(const Node& node) { focused = node; }
    const Node& focus() const { return focused; }

    /// For `Scope`, through which everyone else listens.
    void addTouchListener(std::shared_ptr<ListenerJob<Touch>> listener);

private:
    struct Finger {
        std::int64_t id;
        Point start;
        Point latest;
        Point settledAt;                   ///< where it was when it last made real headway
        std::optional<Millis> lastDragged; ///< and when
    };

    bool isDragging() const;
    void dispatch(const Touch& touch);

    const Stage& stage;
    const Scheduler& scheduler;
    std::vector<std::shared_ptr<ListenerJob<Touch>>> objectListeners;
    std::optional<Finger> active;
    Node focused;
};

} // namespace pemberlin
