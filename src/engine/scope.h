// A scope owns timers, tweens and listeners, so that none of them can outlive what it touches.
#pragma once

#include "engine/input.h"
#include "engine/scheduler.h"

#include <type_traits>

namespace pemberlin {

class Engine;

/// Make a scope a member of the object whose `this` its callbacks capture (a turn, a lesson, a screen): when
/// the object goes, they go. A callback may add, cancel or destroy anything, its own scope included.
class Scope {
public:
    static constexpr int forever = -1;

    explicit Scope(Engine& engine);
    ~Scope() { *isOpen = false; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Cancels everything begun so far. The scope can be used again.
    void cancelAll();

    /// Never fires inside the call, the touch or the step that made it, however short the delay.
    Timer after(Millis delay, Callback action);
    Timer every(Millis interval, Callback action, int times = forever);

    /// A storyboard: `sequence().after(1000ms, first).after(550ms, second)`.
    Sequence sequence();

    /// Starts a tween; the handle's functions say what it moves.
    Tween tween(const Node& target, Millis duration, Ease ease = Ease::linear);

    /// Runs once a step, after the timers and tweens.
    Listener everyFrame(Callback action);

    /// Hears every phase of the touches on an object, or on a group's children. It ends with the object.
    /// The handler takes a `const Touch&`; one that returns true claims the touch, one that returns nothing
    /// lets it go on.
    template <typename Handler> Listener onTouch(const Node& target, Handler handler) {
        auto listener = newListener<Touch>(std::move(handler));
        listener->target = target;
        input.addTouchListener(listener);
        return Listener(listener);
    }

    /// Hears an application-wide event, such as `engine.input.keys`. It may claim it like a touch.
    template <typename Event, typename Handler> Listener on(Signal<Event>& signal, Handler handler) {
        auto listener = newListener<Event>(std::move(handler));
        signal.add(listener);
        return Listener(listener);
    }

    /// Wraps a callback that someone else will hold, so that it does nothing once this scope has ended.
    /// Unlike all else that comes from a scope, it may outlive the engine, as an open request does.
    template <typename Function> auto guard(Function function) {
        if (!lifeline) {
            lifeline = std::make_shared<bool>();
        }
        return [alive = std::weak_ptr(lifeline), function = std::move(function)](auto&&... values) {
            if (!alive.expired()) {
                function(std::forward<decltype(values)>(values)...);
            }
        };
    }

private:
    template <typename Event, typename Handler>
    std::shared_ptr<ListenerJob<Event>> newListener(Handler handler) {
        auto listener = scheduler.make<ListenerJob<Event>>();
        listener->scopeIsOpen = isOpen;
        if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Event&>>) {
            listener->hear = [handler = std::move(handler)](Event& event) mutable {
                handler(event);
                return false;
            };
        } else {
            listener->hear = std::move(handler);
        }
        scheduler.noteListener(listener);
        return listener;
    }

    std::shared_ptr<TimerJob> newTimer();

    Scheduler& scheduler;
    Input& input;
    std::shared_ptr<bool> isOpen;
    std::shared_ptr<bool> lifeline; ///< for `guard`; not from the engine's memory, as `isOpen` is
};

} // namespace pemberlin
