// Application-wide events: whoever owns a signal posts to it, and scopes listen.
#pragma once

#include "engine/job.h"

#include <vector>

namespace pemberlin {

template <typename Event> struct ListenerJob : Job {
    /// Returns whether it claims the event.
    std::function<bool(Event&)> hear;
};

template <typename Event> class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Tells the listeners in the order in which they were added, until one claims the event, and returns
    /// whether one did. A listener may change the event for those after it. One that is added meanwhile hears
    /// the next event, not this one.
    bool post(Event event) {
        const std::shared_ptr<Audience> kept = audience; // a listener may destroy the signal's owner
        ++kept->postsUnderWay;
        bool claimed = false;
        for (std::size_t i = 0, count = kept->listeners.size(); i < count && !claimed; ++i) {
            ListenerJob<Event>& listener = *kept->listeners[i];
            claimed = listener.isLive() && listener.hear(event);
        }
        --kept->postsUnderWay;
        kept->sweep();
        return claimed;
    }

    /// For `Scope`, through which everyone else listens.
    void add(std::shared_ptr<ListenerJob<Event>> listener) {
        audience->sweep();
        audience->listeners.push_back(std::move(listener));
    }

private:
    struct Audience {
        void sweep() {
            if (postsUnderWay == 0) {
                std::erase_if(listeners, [](const auto& listener) { return !listener->isLive(); });
            }
        }

        std::vector<std::shared_ptr<ListenerJob<Event>>> listeners;
        int postsUnderWay = 0;
    };

    std::shared_ptr<Audience> audience = std::make_shared<Audience>();
};

} // namespace pemberlin
