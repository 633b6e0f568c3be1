/*
 * Compares the times of sounds and conditions with planned ones. One way looks back over a
 * finished record of sounds; the other runs the game forward until something happens and then
 * checks the clock.
 */
#include "support/timeline.h"

#include <algorithm>
#include <filesystem>

namespace pemberlin {

testing::AssertionResult heardOnCue(const Harness& game, Millis start, const std::vector<Cue>& cues) {
    std::vector<SoundStarted> sounds = game.sounds();
    std::erase_if(sounds, [start](const SoundStarted& started) { return !hasCome(start, started.at); });
    for (SoundStarted& started : sounds) {
        // From here times count from `start`, both for the comparison and in the failure message.
        started.at -= start;
    }
    // A matched sound is not used up, so one sound can satisfy two cues, and the order of the cues
    // does not matter.
    for (const Cue& cue : cues) {
        const auto fits = [&cue](const SoundStarted& started) {
            // The bars at both ends make only whole names match: "apple" fits "apple|pear", but
            // "app" does not.
            const std::string name = std::filesystem::path(started.sound).stem();
            // `start` is a step's time, and what began in that step may have been due up to a step earlier.
            return ("|" + cue.sounds + "|").find("|" + name + "|") != std::string::npos &&
                   started.at > cue.at - stepLength && hasCome(started.at, cue.at + 2 * stepLength) &&
                   (cue.channel == 0 || started.channel == cue.channel);
        };
        if (std::ranges::none_of(sounds, fits)) {
            return testing::AssertionFailure()
                   << "no " << cue.sounds << " at " << cue.at.count() << " ms on channel " << cue.channel
                   << " among " << testing::PrintToString(sounds);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Timeline::reaches(Millis time, const std::function<bool()>& condition) {
    if (!game.waitUntil(condition, time + 2s)) {
        return testing::AssertionFailure() << "it never happened";
    }
    const Millis taken = game.now() - start;
    // Too early fails as well as too late. The little over two steps leaves room for rounding in
    // the times.
    return testing::AssertionResult(std::chrono::abs(taken - time) <= 2.01 * stepLength)
           << "it happened at " << taken.count() << " ms";
}

testing::AssertionResult Timeline::hears(Millis time, std::string_view sound) {
    return reaches(time, [&] {
        // Making the timeline empties the events, so sounds from before it do not count.
        return std::ranges::any_of(game.heard(),
                                   [sound](const auto& name) { return name.starts_with(sound); });
    });
}

} // namespace pemberlin
