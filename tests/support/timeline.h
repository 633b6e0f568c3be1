// Checks what is heard and seen against a storyboard.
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

/// Checks when things happen, counted from its making, to within two steps.
class Timeline {
public:
    explicit Timeline(Harness& game) : game(game), start(game.now()) { game.forgetEvents(); }

    /// Waits for the condition, which must first hold at that time.
    testing::AssertionResult reaches(Millis time, const std::function<bool()>& condition);

    /// A `sound` is the start of a file's bare name.
    testing::AssertionResult hears(Millis time, std::string_view sound);

private:
    Harness& game;
    Millis start;
};

} // namespace pemberlin
