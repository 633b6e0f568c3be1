/*
 * Drags the first loose item to the middle of the basket while the count is below the number
 * asked, or, for a wrong answer, to a point 80 left of it.
 */
#include "player/moves/moves.h"

#include "player/basketScene.h"

namespace pemberlin {

bool moveInPickEmUp(Harness& game, Answer answer) {
    const BasketScene scene(game);
    if (!scene.basket || scene.count >= scene.asked || scene.loose.empty()) {
        return false;
    }
    const Point besideIt{scene.basket->left - 80, scene.basket->centre().y};
    carry(game, scene.loose.front().centre(), answer == Answer::right ? scene.basket->centre() : besideIt);
    return true;
}

} // namespace pemberlin
