/*
 * Taps the labels of untouched dots in rising order: with 3, 4 and 5 left, a right answer taps 3
 * and a wrong one 5.
 */
#include "player/moves/moves.h"

#include "core/screenMetrics.h"

#include <algorithm>

namespace pemberlin {

bool moveInConnectTheDots(Harness& game, Answer answer) {
    // A touched dot's number is white.
    std::vector<WrittenNumber> untouched = writtenNumbers(game);
    std::erase_if(untouched, [](const WrittenNumber& label) { return label.tint == Colour{}; });
    if (untouched.empty()) {
        return false;
    }
    const auto [least, greatest] = std::ranges::minmax(untouched, {}, &WrittenNumber::value);
    if (answer == Answer::right) {
        game.tap(least.bounds.centre());
    } else {
        // The last label is both least and greatest, so a wrong answer must go elsewhere.
        game.tap(untouched.size() > 1 ? greatest.bounds.centre() : Point{halfW - 70, halfH + 150});
    }
    return true;
}

} // namespace pemberlin
