/*
 * Advances the game by one step at a time: due timers fire first, then tweens move and complete,
 * then the frame listeners hear the step's time. Before a job's callback runs, `causeTime` is set
 * to the moment at which that job was due, so that what the callback starts counts from there.
 * Dead jobs stay in their lists until the next step's sweep, so pointers and indexes hold while
 * callbacks add or cancel.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <tuple>

namespace pemberlin {
namespace {

constexpr auto isLive = [](const auto& job) { return job && job->isLive(); };
constexpr auto isOver = [](const auto& job) { return !isLive(job); };

} // namespace

void Scheduler::step() {
    stepTime = timeOfStep(++stepCount);
    runTimers();
    runTweens();
    // Frame listeners, and code that runs between steps, count from the step itself and not from
    // the last job's due time.
    causeTime = stepTime;
    frameSignal.post({stepTime});
}

std::shared_ptr<TimerJob> Scheduler::addTimer() {
    return timers.emplace_back(make<TimerJob>(*this, &pool));
}

std::shared_ptr<TweenJob> Scheduler::addTween() {
    auto tween = tweens.emplace_back(make<TweenJob>(&pool));
    tween->begin = causeTime;
    tween->order = nextOrder();
    return tween;
}

void Scheduler::noteListener(const std::shared_ptr<Job>& listener) {
    std::erase_if(listeners, [](const auto& noted) { return noted.expired(); });
    listeners.push_back(listener);
}

int Scheduler::timerCount() const {
    return static_cast<int>(std::ranges::count_if(timers, isLive));
}

int Scheduler::tweenCount() const {
    return static_cast<int>(std::ranges::count_if(tweens, isLive));
}

int Scheduler::listenerCount() const {
    return static_cast<int>(
        std::ranges::count_if(listeners, [](const auto& noted) { return isLive(noted.lock()); }));
}

void Scheduler::runTimers() {
    std::erase_if(timers, [](const auto& timer) { return isOver(timer) || timer->steps.empty(); });

    const auto isDue = [this](const TimerJob& timer) {
        return timer.isLive() && !timer.leftWhenPaused && hasCome(timer.due, stepTime);
    };
    dueTimers.clear();
    for (const auto& timer : timers) {
        if (isDue(*timer)) {
            // Plain pointers suffice: nothing leaves `timers` before the next sweep, and a growing
            // list moves only the shared pointers, not the jobs.
            dueTimers.push_back(timer.get());
        }
    }
    std::ranges::sort(dueTimers, {},
                      [](const TimerJob* timer) { return std::tie(timer->due, timer->order); });

    for (TimerJob* timer : dueTimers) {
        if (isDue(*timer)) { // an earlier one may have cancelled or paused it
            takeCause(timer->due);
            timer->fire();
        }
    }
}

void Scheduler::runTweens() {
    std::erase_if(tweens, isOver);
    std::ranges::sort(tweens, {}, [](const auto& tween) { return std::tie(tween->begin, tween->order); });

    // By index, since completions add tweens, which may move them all; those wait for the next step.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenJob& tween = *tweens[i];
        if (!tween.isLive() || !hasCome(tween.begin, stepTime)) {
            continue;
        }
        tween.apply(stepTime);
        tween.ended = hasCome(tween.end(), stepTime);
        if (tween.ended && tween.completed) {
            takeCause(tween.end());
            tween.completed();
        }
    }
}

// With steps of 16 ms and the latest at 1000, a job due at 995 counts from 995, but one due at 900
// counts from 984.
void Scheduler::takeCause(Millis due) {
    // A chain of very short timers moves one link a step. Its clock must not fall ever further behind.
    causeTime = std::max(due, stepTime - stepLength);
}

} // namespace pemberlin
