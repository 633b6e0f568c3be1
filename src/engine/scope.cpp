/*
 * Makes the jobs of a scope and hands each the shared flag `isOpen`, through which ending the
 * scope reaches them all at once, without a list of them.
 */
#include "engine/scope.h"

#include "engine/engine.h"

namespace pemberlin {

Scope::Scope(Engine& engine)
    : scheduler(engine.scheduler), input(engine.input), isOpen(scheduler.make<bool>(true)) {}

void Scope::cancelAll() {
    *isOpen = false;
    lifeline.reset();
    // A fresh flag, since the jobs made so far keep the old one, which stays false; reusing it
    // would bring them back.
    isOpen = scheduler.make<bool>(true);
}

Timer Scope::after(Millis delay, Callback action) {
    return every(delay, std::move(action), 1);
}

Timer Scope::every(Millis interval, Callback action, int times) {
    const auto timer = newTimer();
    timer->steps.push_back({interval, std::move(action)});
    // The first firing is not a repeat: 3 times leaves 2.
    timer->repeatsLeft = times - 1;
    timer->ended = times == 0;
    timer->arm(interval);
    return Timer(timer);
}

Sequence Scope::sequence() {
    return Sequence(newTimer());
}

Tween Scope::tween(const Node& target, Millis duration, Ease ease) {
    const auto tween = scheduler.addTween();
    tween->scopeIsOpen = isOpen;
    tween->target = target;
    tween->duration = duration;
    tween->ease = ease;
    return Tween(tween);
}

Listener Scope::everyFrame(Callback action) {
    return on(scheduler.frames(), [action = std::move(action)](const Frame&) { action(); });
}

std::shared_ptr<TimerJob> Scope::newTimer() {
    auto timer = scheduler.addTimer();
    timer->scopeIsOpen = isOpen;
    return timer;
}

} // namespace pemberlin
