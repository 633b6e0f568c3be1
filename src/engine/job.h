// What timers, tweens and listeners have in common: each is a job that ends with its scope.
#pragma once

#include "engine/node.h"

#include <functional>
#include <memory>
#include <optional>

namespace pemberlin {

using Callback = std::function<void()>;

/// Ending a job only marks it; whoever runs it sweeps it away later. That is why a callback may cancel
/// anything, itself included.
struct Job {
    std::shared_ptr<const bool> scopeIsOpen;
    std::optional<Node> target; ///< a job with a target ends with it
    bool ended = false;

    bool isLive() const { return !ended && *scopeIsOpen && (!target || *target); }
};

/// Names a job without keeping it going. Assigning another job to a handle forgets the earlier one and does
/// not cancel it; neither does destroying the handle.
template <typename JobType> class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(const std::shared_ptr<JobType>& job) : job(job) {}

    /// Whether there is still something to come.
    bool pending() const {
        const auto held = job.lock();
        return held && held->isLive();
    }

    /// Harmless when the job is over, or there never was one.
    void cancel() const {
        if (const auto held = job.lock()) {
            held->ended = true;
        }
    }

protected:
    std::weak_ptr<JobType> job;
};

using Listener = JobHandle<Job>;

} // namespace pemberlin
