// The game's clock, and all that waits on it. The game reaches it through a `Scope`.
#pragma once

#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/tween.h"

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace pemberlin {

struct Frame {
    Millis time;
};

class Scheduler {
public:
    /// One step: the due timers (by due time, then by order of creation), the tweens, the frame listeners.
    /// A timer never fires in the step that made it.
    void step();

    /// The time of the latest step.
    Millis now() const { return stepTime; }

    /// The moment from which new timers and tweens count. Inside a timer or a tween's completion it is the
    /// moment at which that was due, up to a step ago, so that chains do not drift.
    Millis eventTime() const { return causeTime; }

    std::uint64_t nextOrder() { return ++orderCount; }

    /// Jobs come from a pool, so that a screen which only blinks and bobs never goes to the heap.
    template <typename Type, typename... Arguments> std::shared_ptr<Type> make(Arguments&&... arguments) {
        return std::allocate_shared<Type>(std::pmr::polymorphic_allocator<Type>(&pool),
                                          std::forward<Arguments>(arguments)...);
    }

    std::shared_ptr<TimerJob> addTimer();
    std::shared_ptr<TweenJob> addTween();

    /// Notes a listener of any event, for `listenerCount`.
    void noteListener(const std::shared_ptr<Job>& listener);

    Signal<Frame>& frames() { return frameSignal; }

    int timerCount() const;
    int tweenCount() const;
    int listenerCount() const;

private:
    void runTimers();
    void runTweens();
    void takeCause(Millis due);

    std::pmr::unsynchronized_pool_resource pool;
    std::int64_t stepCount = 0;
    Millis stepTime{};
    Millis causeTime{};
    std::uint64_t orderCount = 0;
    std::vector<std::shared_ptr<TimerJob>> timers;
    std::vector<TimerJob*> dueTimers;
    std::vector<std::shared_ptr<TweenJob>> tweens;
    std::vector<std::weak_ptr<Job>> listeners;
    Signal<Frame> frameSignal;
};

} // namespace pemberlin
