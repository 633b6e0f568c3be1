// Timers: something done once, again and again, or step by step like a storyboard.
#pragma once

#include "engine/job.h"
#include "engine/time.h"

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace pemberlin {

class Scheduler;

struct TimerJob : Job {
    struct Step {
        Millis delay;
        Callback action;
    };

    TimerJob(Scheduler& scheduler, std::pmr::memory_resource* memory) : scheduler(scheduler), steps(memory) {}

    /// Sets the time at which the next step is due, counted from now.
    void arm(Millis delay);

    /// Runs the step that is due.
    void fire();

    Scheduler& scheduler;
    std::pmr::vector<Step> steps;
    std::size_t nextStep = 0;
    int repeatsLeft = 0; ///< of the one step of a repeating timer; negative: without end
    Millis due{};
    std::uint64_t order = 0;
    std::optional<Millis> leftWhenPaused;
};

class Timer : public JobHandle<TimerJob> {
public:
    using JobHandle::JobHandle;

    /// A paused timer is still pending, and keeps the time it has left.
    void pause() const;
    void resume() const;
};

/// A timer of several steps, each timed from the one before. Cancelling it drops all that are still to come.
class Sequence : public Timer {
public:
    using Timer::Timer;

    Sequence after(Millis delay, Callback action) const;
};

} // namespace pemberlin
