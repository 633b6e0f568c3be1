// The game's own time: milliseconds as doubles, advancing in fixed steps.
#pragma once

#include <chrono>
#include <cstdint>

namespace pemberlin {

using namespace std::chrono_literals;

/// A span of game time, or a moment counted from the start. Write `700ms`, or `Millis(duration)`.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int stepsPerSecond = 60;
inline constexpr Millis stepLength{1000.0 / stepsPerSecond};

/// The time after so many steps. It is not summed, so no rounding error grows.
constexpr Millis timeOfStep(std::int64_t count) {
    return Millis(static_cast<double>(count) * 1000 / stepsPerSecond);
}

/// Whether `moment` has come by `now`. Sums of sixtieths of a second carry rounding errors, which must not
/// cost a whole step.
constexpr bool hasCome(Millis moment, Millis now) {
    return moment <= now + Millis(1e-4);
}

} // namespace pemberlin
