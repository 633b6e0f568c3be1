#include "player/moves/moves.h"

#include "core/screenMetrics.h"

namespace pemberlin {

bool moveInFindTheNumber(Harness& game, Answer answer) {
    // A question is open from its number word until the bubbles of its answer, or until a numeral is taught.
    const auto asked = numberAskedWith(game, {"touchThe", "canYouTouchThe", "nowTouchThe"});
    const auto latest =
        lastHeard(game, {"touchThe", "canYouTouchThe", "nowTouchThe", "bubblesSmall", "thisIsA"});
    if (!asked || !latest || !latest->sound.ends_with("The.mp3")) {
        return false;
    }
    const std::vector<NumeralShown> numerals = numeralsShown(game);
    for (const NumeralShown& numeral : numerals) {
        if ((numeral.value == asked) == (answer == Answer::right)) {
            game.tap(numeral.touch);
            return true;
        }
    }
    if (answer == Answer::wrong && !numerals.empty()) { // a numeral that stands alone can only be missed
        game.tap(Point{halfW + 80, halfH + 160});
        return true;
    }
    return false;
}

} // namespace pemberlin
