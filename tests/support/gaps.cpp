/*
 * Measures the room between boxes and tries taps where boxes overlap. Both list functions visit
 * each unordered pair once, since the inner index starts after the outer one, and with fewer than
 * two items they find nothing.
 */
#include "support/gaps.h"

#include "player/player.h"

#include <algorithm>

namespace pemberlin {

double gapBetween(const Box& a, const Box& b) {
    // At most one difference on each axis is positive for ordinary boxes. Spans 0 to 10 and 15 to
    // 25 in the same rows, 10 high, give 5, -25, -10 and -10, so 5.
    return std::max({b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom});
}

std::vector<std::string> tooClose(const std::vector<Shown>& shown, double least) {
    std::vector<std::string> pairs;
    for (std::size_t first = 0; first < shown.size(); ++first) {
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            const double gap = gapBetween(shown[first].bounds, shown[second].bounds);
            if (gap < least) {
                pairs.push_back(shown[first].image + " and " + shown[second].image + ": " +
                                std::to_string(gap));
            }
        }
    }
    return pairs;
}

GapTaps tapBetween(GameHarness& game, const std::vector<Shown>& items) {
    GapTaps result;
    for (std::size_t first = 0; first < items.size(); ++first) {
        for (std::size_t second = first + 1; second < items.size(); ++second) {
            const Box& a = items[first].bounds;
            const Box& b = items[second].bounds;
            if (!a.overlaps(b)) {
                continue;
            }
            const Box both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
            // Emptied before each tap, so that sounds from the previous pair are not counted for
            // this one.
            game.forgetEvents();
            const Millis tapped = game.now();
            game.tap(both.centre());
            game.wait(200ms);
            // What answers the tap itself, and not a total said later.
            const auto numbers = std::ranges::count_if(game.sounds(), [tapped](const SoundStarted& sound) {
                return sound.at - tapped < 50ms && numberSaid(sound).has_value();
            });
            ++result.taps;
            // The worst single tap counts, not the sum: taps answered with 1, 2 and 1 numbers give
            // 2.
            result.mostNumbersSaid = std::max(result.mostNumbersSaid, static_cast<int>(numbers));
        }
    }
    return result;
}

} // namespace pemberlin
