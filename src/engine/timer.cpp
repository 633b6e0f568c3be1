/*
 * Runs timers as lists of steps of which one is due at a time: `fire` arms the following step
 * before it calls the action. The handles' methods do nothing once the job is gone.
 */
#include "engine/timer.h"

#include "engine/scheduler.h"

#include <optional>
#include <utility>

namespace pemberlin {

void TimerJob::arm(Millis delay) {
    due = scheduler.eventTime() + delay;
    order = scheduler.nextOrder();
}

void TimerJob::fire() {
    // A negative count is never lowered, so it repeats without end.
    if (repeatsLeft != 0) {
        repeatsLeft -= repeatsLeft > 0 ? 1 : 0;
        arm(steps.front().delay);
        steps.front().action();
        return;
    }
    // Taken out first: the action may append steps, which moves the rest.
    const Callback action = std::move(steps[nextStep].action);
    if (++nextStep < steps.size()) {
        arm(steps[nextStep].delay);
    } else {
        ended = true;
    }
    action();
}

void Timer::pause() const {
    // A second pause must not overwrite the time saved by the first.
    if (const auto timer = job.lock(); timer && !timer->leftWhenPaused) {
        timer->leftWhenPaused = timer->due - timer->scheduler.eventTime();
    }
}

void Timer::resume() const {
    const auto timer = job.lock();
    if (!timer) {
        return;
    }
    if (const std::optional<Millis> left = std::exchange(timer->leftWhenPaused, std::nullopt)) {
        timer->arm(*left);
    }
}

Sequence Sequence::after(Millis delay, Callback action) const {
    if (const auto timer = job.lock()) {
        // Only the first step is armed here; `fire` arms each later one when its turn comes.
        if (timer->steps.empty()) {
            timer->arm(delay);
        }
        timer->steps.push_back({delay, std::move(action)});
    }
    return *this;
}

} // namespace pemberlin
