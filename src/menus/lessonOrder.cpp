/*
 * Works out which lesson comes next by walking a fixed table: first for an entry that matches a
 * game's stage, then simply onwards from the present position.
 */
#include "menus/lessonOrder.h"

namespace pemberlin {
namespace {

constexpr std::array<int, lessonOrderLength> levelGameOrder{2, 1, 9, 8, 3, 5, 1, 7, 2, 4, 8, 9, 2, 3,
                                                            6, 5, 4, 8, 7, 1, 6, 4, 9, 5, 6, 3, 7};

Game gameAt(int position) {
    return static_cast<Game>(levelGameOrder.at(static_cast<std::size_t>(position - 1)));
}

} // namespace

void LessonOrder::noteTileTap(Game game) {
    const double progress = savedData.progressOf(game).progress;
    int entriesToPass = (progress >= 33 ? 1 : 0) + (progress >= 66 ? 1 : 0);
    currentLevelGameOrder = 1;
    // `||` skips the decrement until the game matches, so only its own entries are counted. Game 2
    // stands at 1, 9 and 13: progress 33 stops at 9, and 66 or 100 at 13.
    while (gameAt(currentLevelGameOrder) != game || entriesToPass-- > 0) {
        ++currentLevelGameOrder;
    }
}

std::optional<Game> LessonOrder::advance() {
    std::optional<int> next = nextByStage();
    if (!next) {
        next = nextInTurn();
    }
    if (!next) {
        return std::nullopt;
    }
    savedData.gameProgressCurrent = currentLevelGameOrder = *next;
    return gameAt(*next);
}

std::optional<int> LessonOrder::nextByStage() const {
    std::array<std::size_t, gameCount> entriesPassed{};
    for (int position = 1; position <= lessonOrderLength; ++position) {
        const Game game = gameAt(position);
        std::size_t& passed = entriesPassed.at(indexOf(game));
        // A finished game's stage index is 3, while `passed` is at most 2 here, so it is never
        // chosen.
        if (savedData.isSwitchedOn(game) && indexOf(savedData.stageOf(game)) == passed) {
            return position;
        }
        ++passed;
    }
    return std::nullopt;
}

std::optional<int> LessonOrder::nextInTurn() const {
    for (int skipped = 0; skipped < lessonOrderLength; ++skipped) {
        // From 27 the first try is 27 % 27 + 1 = 1; the last try is the present position itself.
        const int position = (currentLevelGameOrder + skipped) % lessonOrderLength + 1;
        if (savedData.isSwitchedOn(gameAt(position))) {
            return position;
        }
    }
    return std::nullopt;
}

} // namespace pemberlin
