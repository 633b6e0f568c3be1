#include "support/gaps.h"

#include "player/player.h"

#include <algorithm>

namespace pemberlin {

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
            game.forgetEvents();
            const Millis tapped = game.now();
            game.tap(both.centre());
            game.wait(200ms);
            // What answers the tap itself, and not a total said later.
            const auto numbers = std::ranges::count_if(game.sounds(), [tapped](const SoundStarted& sound) {
                return sound.at - tapped < 50ms && numberSaid(sound).has_value();
            });
            ++result.taps;
            result.mostNumbersSaid = std::max(result.mostNumbersSaid, static_cast<int>(numbers));
        }
    }
    return result;
}

} // namespace pemberlin
