#include "player/moves/moves.h"

namespace pemberlin {

bool moveInPuzzleFun(Harness& game, Answer answer) {
    for (const NumeralShown& numeral : numeralsShown(game)) {
        const std::vector<Shown> slots = game.findAll("slot" + std::to_string(numeral.value) + ".png");
        // A numeral still over its slot is about to be blown away, or has just been put back.
        if (slots.empty() || distance(slots.front().centre(), numeral.centre) < 10) {
            continue;
        }
        const Box slot = slots.front().bounds;
        const Point to = answer == Answer::right ? slot.centre() : Point{slot.left - 30, slot.centre().y};

        // Nothing follows the finger until the blast is over. What does follow is in front.
        hold(game, numeral.centre, to);
        const std::vector<NumeralShown> numerals = numeralsShown(game);
        const bool hasFollowed = !numerals.empty() && distance(numerals.back().centre, to) < 12;
        game.touch(TouchPhase::ended, to);
        return hasFollowed;
    }
    return false;
}

} // namespace pemberlin
