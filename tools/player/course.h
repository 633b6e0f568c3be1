// The whole course, as a child goes through it who only ever presses Play and continue.
#pragma once

#include "player/player.h"

namespace pemberlin {

/// Presses continue in the toy box that a prize has opened, or else Play on the title card. Returns, as the
/// lesson begins, the game that was announced.
Game startNextLesson(GameHarness& game);

/// Wins one lesson after another until the toy box has no silhouette left, and returns their games. Throws
/// when it gets stuck. `afterLesson` runs in the toy box; it may restart the game, or forget its events.
std::vector<Game> playCourse(
    GameHarness& game, const std::function<void()>& afterLesson = [] {});

} // namespace pemberlin
