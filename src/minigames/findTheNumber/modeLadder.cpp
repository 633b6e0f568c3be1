/*
 * Moves the working step: a watched demonstration or a plain win climbs, while a miss jumps to the
 * numeral's demonstration and remembers the step it left, to which the next win returns. The step
 * may pass the top until `beginTurn` clamps it.
 */
#include "minigames/findTheNumber/modeLadder.h"

#include "core/savedData.h"

#include <utility>

namespace pemberlin::findTheNumber {

static_assert(SavedData::lastGame2Mode == ModeLadder::lastStep + 1, "a win on the last step is saved too");

const ModeOption& ModeLadder::beginTurn() {
    game2CurMode = std::min(game2CurMode, lastStep);
    return game2ModeOptions.at(game2CurMode - 1);
}

void ModeLadder::finishDemonstration(int& savedStep) {
    ++game2CurMode;
    ++savedStep;
}

void ModeLadder::win() {
    if (game2PrevMode) {
        game2CurMode = *game2PrevMode;
        game2PrevMode.reset();
    } else if (loopWins) {
        // Counting starts when a win leads from step 19 to 20. Four more wins stay on 20; the
        // fifth and later ones give 21.
        game2CurMode = ++*loopWins < game2LoopFourStart ? lastStep - 1 : lastStep;
    } else if (++game2CurMode == lastStep - 1) {
        loopWins = 0;
    }
}

bool ModeLadder::raiseSavedStep(int& savedStep) const {
    if (game2CurMode <= savedStep) {
        return false;
    }
    ++savedStep;
    return true;
}

bool ModeLadder::takeDetour(int number) {
    const auto* const found = std::ranges::find_if(game2ModeOptions, [number](const ModeOption& option) {
        // The mode is tested first, since a `choose` step may have no numbers to read.
        return option.mode == Mode::teach && option.numbers->first == number;
    });
    if (found == game2ModeOptions.end()) {
        return false;
    }
    // The entry that teaches 5 has index 7, which makes it step 8.
    game2PrevMode = std::exchange(game2CurMode, static_cast<int>(found - game2ModeOptions.begin()) + 1);
    return true;
}

} // namespace pemberlin::findTheNumber
