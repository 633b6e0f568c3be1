// A toddler at the screen: seeded taps, bursts, long holds, drags, cancelled touches, keys and restarts,
// mixed with good play so that every screen is reached, while it watches for what must never happen.
#pragma once

#include "core/screenState.h"
#include "engine/time.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

namespace pemberlin {

/// The saved record that a run starts from.
enum class StartingRecord { fresh, halfWay, complete, damaged };

std::string_view nameOf(StartingRecord record);

struct MonkeyRun {
    std::uint64_t seed = 1;
    std::string device = "tablet";
    StartingRecord record = StartingRecord::fresh;
    Millis length = 10min; ///< of game time
    std::ostream* trace =
        nullptr; ///< where to tell each change of the saved record and each screen, if anywhere
};

struct MonkeyReport {
    Millis played{};
    int actions = 0;
    int restarts = 0;
    int lessons = 0; ///< begun
    int stars = 0;   ///< won
    int toys = 0;    ///< earned
    std::set<ScreenState> screens;

    /// What went wrong, with the command line that replays it; nothing when all went well.
    std::optional<std::string> failure;
};

/// Plays the run. It never throws: a crash of the game is the sanitizers' to report, and all else is a
/// failure.
MonkeyReport playMonkey(const MonkeyRun& run);

/// The command that replays a run.
std::string replayCommand(const MonkeyRun& run);

} // namespace pemberlin
