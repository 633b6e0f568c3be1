// How the test player makes a move in each game: see `KnownGame::move`.
#pragma once

#include "player/player.h"

namespace pemberlin {

bool moveInLetsCount(Harness& game, Answer answer);
bool moveInFindTheNumber(Harness& game, Answer answer);
bool moveInBubblePop(Harness& game, Answer answer);
bool moveInPickEmUp(Harness& game, Answer answer);
bool moveInPuzzleFun(Harness& game, Answer answer);
bool moveInConnectTheDots(Harness& game, Answer answer);
bool moveInTallyUp(Harness& game, Answer answer);
bool moveInPeekABoo(Harness& game, Answer answer);
bool moveInWhatsMissing(Harness& game, Answer answer);

} // namespace pemberlin
