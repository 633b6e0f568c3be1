/*
 * Reads the number asked for from the sounds and the numerals that are out from the scene, then
 * taps one that suits the wanted answer.
 */
#include "player/moves/moves.h"

#include "core/screenMetrics.h"
#include "minigames/common/numerals.h"
#include "minigames/peekABoo/layout.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

constexpr Point openWater{halfW - 30, halfH + 10};

struct Peeking {
    int value;
    Point at;
};

/// Those that are all the way out, and in the clear between the guide and the right edge.
std::vector<Peeking> peekingNumbers(const Harness& game) {
    std::vector<Peeking> numbers;
    for (const Shown& shown : game.findAll("aquarium*")) {
        const std::optional<int> number = numberAfter("aquarium", shown.image);
        if (!number) {
            continue;
        }
        const int value = *number;
        // Dividing by the numeral's own scale leaves the scale of its spot. It counts as out only
        // if that equals the scale of some spot; the tolerance of 1e-9 absorbs rounding.
        const double size = shown.node->yScale / numberImage(value).cScale;
        const bool isOut =
            std::ranges::any_of(peekABoo::numberPositions, [size](const peekABoo::PeekSpot& spot) {
                return std::abs(size - spot.scale) < 1e-9;
            });
        const Point at = shown.centre();
        if (isOut && shown.alpha == 1 && at.x > halfW - 50 &&
            at.x < game.engine().stage.viewport().visible.right) {
            numbers.push_back({value, at});
        }
    }
    return numbers;
}

} // namespace

bool moveInPeekABoo(Harness& game, Answer answer) {
    const std::optional<int> asked = numberAskedWith(game, {"canYouFindThe"});
    const std::vector<Peeking> numbers = peekingNumbers(game);
    if (!asked || numbers.empty()) {
        return false;
    }
    const auto right = std::ranges::find(numbers, *asked, &Peeking::value);
    // If the asked numeral is not out, nothing is tapped and the result is false, so the caller
    // can try again later.
    if (answer == Answer::right) {
        if (right != numbers.end()) {
            game.tap(right->at);
        }
        return right != numbers.end();
    }

    // A wrong numeral must lie more than 60 from the right one, which also rules out the right one
    // itself, at distance 0. The test for `end()` comes first because `right` may not be
    // dereferenced then.
    const auto wrong = std::ranges::find_if(numbers, [&](const Peeking& number) {
        return right == numbers.end() || distance(number.at, right->at) > 60;
    });
    game.tap(wrong != numbers.end() ? wrong->at : openWater);
    return true;
}

} // namespace pemberlin
