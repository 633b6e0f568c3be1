// Finds the way about the home screen by touches, knowing only what is shown.
#pragma once

#include "core/games.h"
#include "drive/gameHarness.h"

namespace pemberlin {

/// Waits until the strip takes input and has come to rest.
void waitForStrip(GameHarness& game);

/// The card in the middle of the screen: "title", "shark", "cat", "penguin" or "toyBox"; empty for none.
std::string centredCard(const Harness& game);

/// A swipe that moves the strip one card on (1) or back (-1). It does not wait.
void swipeStrip(Harness& game, int direction);

// Each of these starts from start-up or from anywhere on the strip, and throws when it cannot get there.

void reachTitle(GameHarness& game);
void goToCard(GameHarness& game, Character character);

/// The one left of the title. Returns when it takes input.
void openToyBox(GameHarness& game);

/// Goes to the game's card and taps its tile. Returns in the step in which the lesson begins, under the white
/// cover.
void startLesson(GameHarness& game, Game level);

/// From the choice of a tile to that step.
void waitForLesson(GameHarness& game, Game level);

/// "game4.png"
std::string tileImage(Game level);

} // namespace pemberlin
