// Turns real time into fixed steps.
#pragma once

#include "engine/time.h"

namespace pemberlin {

class FramePacer {
public:
    /// How many steps to run now that `elapsed` has passed since the last call. A slow frame is caught up by
    /// a few steps at most; a long pause (window hidden, machine asleep) is not caught up at all.
    int stepsFor(Millis elapsed);

    /// How long the host may sleep before the next step is due.
    Millis timeToNextStep() const { return stepLength - owed; }

private:
    Millis owed{};
};

} // namespace pemberlin
