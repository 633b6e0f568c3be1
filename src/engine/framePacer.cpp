#include "engine/framePacer.h"

#include <algorithm>

namespace pemberlin {
namespace {

constexpr int mostStepsAtOnce = 4;
constexpr Millis longPause = 250ms;

/// A 60 Hz display's frames come a little early or late. Without slack they would get 0 and 2 steps by turns.
constexpr Millis jitter = 2ms;

} // namespace

int FramePacer::stepsFor(Millis elapsed) {
    if (elapsed > longPause) {
        owed = {};
        return 1;
    }
    owed += elapsed;
    const int steps = static_cast<int>((owed + jitter) / stepLength);
    owed -= steps * stepLength;
    return std::min(steps, mostStepsAtOnce);
}

} // namespace pemberlin
