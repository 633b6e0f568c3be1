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
    /// Tells the listeners in the order in which they were added, until one claims the event, and returns
    /// whether one did. A listener may change the event for those after it. One that is added meanwhile hears
    /// the next event, not this one.
    bool post(Event event) {
        ++postsUnderWay;
        bool claimed = false;
        for (std::size_t i = 0, count = listeners.size(); i < count && !claimed; ++i) {
            ListenerJob<Event>& listener = *listeners[i];
            claimed = listener.isLive() && listener.hear(event);
        }
        --postsUnderWay;
        sweep();
        return claimed;
    }

    /// For `Scope`, through which everyone else listens.
    void add(std::shared_ptr<ListenerJob<Event>> listener) {
        sweep();
        listeners.push_back(std::move(listener));
    }

private:
    void sweep() {
        if (postsUnderWay == 0) {
            std::erase_if(listeners, [](const auto& listener) { return !listener->isLive(); });
        }
    }

    std::vector<std::shared_ptr<ListenerJob<Event>>> listeners;
    int postsUnderWay = 0;
};

} // namespace pemberlin
