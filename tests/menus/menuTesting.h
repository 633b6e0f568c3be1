// What the tests of the menus share: what can be seen and heard on the home screen.
#pragma once

#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {

inline constexpr Point leftEdge{20, 200};
inline constexpr Point rightEdge{492, 200};

/// 0 for what is not on the screen.
double alphaOf(const Harness& game, std::string_view name);

/// The guide who stands on the screen: "shark", "cat", "penguin", or "" for none; several are run together.
std::string shownGuide(const Harness& game);

/// The volumes of the strip's and the toy box's layer of the music.
std::pair<double, double> menuMusic(const Harness& game);

} // namespace pemberlin
