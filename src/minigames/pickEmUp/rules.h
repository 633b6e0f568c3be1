// Pick 'em Up: how a turn's numbers and its container are chosen.
#pragma once

#include "minigames/pickEmUp/content.h"

namespace pemberlin::pickEmUp {

/// The last stage asks for every number from 2 to 10 before it asks for one again, and keeps them in
/// `history`. Half of its turns may show spare items.
Task chooseTask(Random& random, ProgressStage stage, int turn, std::vector<int>& history);

const BasketOption& chooseBasket(Random& random, const ItemKind& kind);

} // namespace pemberlin::pickEmUp
