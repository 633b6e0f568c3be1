// The engine: a stage, a clock, input, sound and chance. It knows no game and no host.
#pragma once

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/scope.h"
#include "engine/stage.h"

#include <utility>

namespace pemberlin {

/// It must outlive every scope, timer, tween, listener and sound that comes from it.
class Engine {
public:
    explicit Engine(const Platform& platform);

    /// Advances the game by 1/60 s. The host delivers input before it and draws after it.
    void step();

    /// Game time since the start.
    Millis now() const { return scheduler.now(); }

    /// The wall clock in Unix time, which the game reads through nothing else.
    std::int64_t clockSeconds() const { return system.clockSeconds(); }

    /// Seeds the generator from the wall clock's whole seconds.
    void reseed() { random.seed(clockSeconds()); }

    /// Shuffles a list in place. It reseeds first, so shuffles within one second are alike, and so are the
    /// draws that follow them: never shuffle in a loop that waits for a different result.
    template <typename List> List& randomizeTable(List& list) {
        reseed();
        for (auto n = static_cast<int>(std::size(list)); n >= 2; --n) {
            std::swap(*std::next(std::begin(list), n - 1),
                      *std::next(std::begin(list), random.between(0, n - 1)));
        }
        return list;
    }

    Scheduler scheduler;
    Stage stage;
    Input input;
    Audio audio;
    Random random;

private:
    Network& network;
    const System& system;
};

} // namespace pemberlin
