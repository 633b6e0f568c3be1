/*
 * Taps the first item that still has the default tint, or a fixed point for a wrong answer.
 */
#include "player/moves/moves.h"

#include "core/screenMetrics.h"

namespace pemberlin {

bool moveInLetsCount(Harness& game, Answer answer) {
    for (const Shown& item : itemsShown(game)) {
        if (item.tint == Colour{}) { // not yet grey
            game.tap(answer == Answer::right ? item.centre() : Point{halfW - 70, halfH + 150});
            return true;
        }
    }
    return false;
}

} // namespace pemberlin
