#include "player/moves/moves.h"

namespace pemberlin {

bool moveInTallyUp(Harness& game, Answer answer) {
    const std::vector<NumeralShown> numerals = numeralsShown(game);
    if (numerals.size() < 2) { // they are still to come, or the right one is left alone
        return false;
    }
    const auto total = std::ssize(itemsShown(game));
    for (const NumeralShown& numeral : numerals) {
        if ((numeral.value == total) == (answer == Answer::right)) {
            game.tap(numeral.touch);
            return true;
        }
    }
    return false;
}

} // namespace pemberlin
