#include "minigames/minigames.h"

#include "minigames/letsCount/gameTest1.h"

namespace pemberlin {

Minigames newMinigames() {
    Minigames games;
    games[indexOf(Game::letsCount)] = newLetsCount();
    return games;
}

} // namespace pemberlin
