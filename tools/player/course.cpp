/*
 * Plays lesson after lesson, each started from the toy box or the title card and won by a
 * `Player`, until the toy box shows no more silhouettes.
 */
#include "player/course.h"

#include "player/homeScreen.h"

#include <algorithm>
#include <stdexcept>

namespace pemberlin {
namespace {

/// Far more than there are toys.
constexpr std::size_t mostLessons = 100;

// Finds the game whose name was heard at this very instant. Older announcements do not count, so
// the result must be used before time moves on, as `startNextLesson` does.
const KnownGame* justAnnounced(const Harness& game) {
    const auto games = knownGames();
    const auto found = std::ranges::find_if(games, [&game](const KnownGame& known) {
        const auto name = lastHeard(game, {known.spokenName});
        return name && name->at == game.now();
    });
    return found != games.end() ? &*found : nullptr;
}

bool showsSilhouette(const Harness& game) {
    return std::ranges::any_of(game.scene(),
                               [](const Shown& shown) { return shown.image.ends_with("Slot.png"); });
}

} // namespace

Game startNextLesson(GameHarness& game) {
    if (game.state() == ScreenState::toyBox) {
        game.tap("continueButtonV2.png");
    } else {
        reachTitle(game);
        game.tap(game.shows("titlePlayButtonV2.png") ? "titlePlayButtonV2.png" : "titleContinueButtonV2.png");
    }
    if (!game.waitUntil([&game] { return justAnnounced(game) != nullptr; }, 5s)) {
        throw std::runtime_error("no lesson is announced; the screen shows:" + game.screenAsText());
    }
    const Game level = justAnnounced(game)->game;
    waitForLesson(game, level);
    return level;
}

std::vector<Game> playCourse(GameHarness& game, const std::function<void()>& afterLesson) {
    std::vector<Game> won;
    for (bool isToyMissing = true; isToyMissing;) {
        // Ends a course that makes no headway: after 100 lessons with a toy still missing it
        // throws.
        if (won.size() == mostLessons) {
            throw std::runtime_error("the toy box does not fill");
        }
        won.push_back(startNextLesson(game));
        Player(game, won.back()).winLesson();
        // Must be read before `afterLesson`, which may restart the game and so leave the toy box.
        isToyMissing = showsSilhouette(game);
        afterLesson();
    }
    return won;
}

} // namespace pemberlin
