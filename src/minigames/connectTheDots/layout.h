// Connect the Dots: where the middle of a drawing stands on each class of screen, and how large it is.
#pragma once

#include "minigames/common/minigameTurn.h"

namespace pemberlin::connectTheDots {

inline constexpr ByLayout<GroupPlacement> groupPlacements{{0.83, {halfW + 90, halfH - 20}, halfH - 30},
                                                          {0.75, {halfW + 90, halfH - 15}, halfH - 32},
                                                          {1, {halfW + 120, halfH - 20}, halfH - 30}};

} // namespace pemberlin::connectTheDots
