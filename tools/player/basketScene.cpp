/*
 * Reads the basket, the two numbers and the loose items off the screen; a number centred on the
 * basket is the count, another the one asked.
 */
#include "player/basketScene.h"

namespace pemberlin {

BasketScene::BasketScene(const Harness& game) {
    if (!game.shows("basket*")) {
        return;
    }
    basket = game.find("basket*").bounds;
    for (const WrittenNumber& number : writtenNumbers(game)) {
        (basket->contains(number.bounds.centre()) ? count : asked) = number.value;
    }
    loose = itemsShown(game);
    std::erase_if(loose, [this](const Shown& item) { return item.bounds.bottom > basket->top; });
}

} // namespace pemberlin
