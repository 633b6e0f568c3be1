// Checks what was heard against a storyboard.
#pragma once

#include "support/testing.h"

namespace pemberlin {

struct Cue {
    Millis at;
    std::string sounds; ///< a bare name, or several with "|" between them, of which any will do
    int channel = 0;    ///< 0: any
};

/// Whether each cue's sound started at its time after `start`, or up to two steps later. Other sounds may
/// have started too. `EXPECT_TRUE(heardOnCue(game, tapTime, {{0ms, "one"}, {1550ms, "apple|pear", 13}}))`
testing::AssertionResult heardOnCue(const Harness& game, Millis start, const std::vector<Cue>& cues);

} // namespace pemberlin
