/*
 * Holds the rules for reading progress, switches, meters and toys out of the record, so that
 * missing entries get a sensible answer.
 */
#include "core/savedData.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {

// A progress of 50 is 17 from 33 and 16 from 66, so it gives stage66; 16.5 is a tie and gives
// stage0.
ProgressStage nearestStage(double progress) {
    constexpr std::array stages{ProgressStage::stage0, ProgressStage::stage33, ProgressStage::stage66,
                                ProgressStage::stage100};
    const auto distance = [progress](ProgressStage stage) {
        return std::abs(progress - static_cast<int>(stage));
    };
    // The first of two as near wins, so that a tie never gives the child a stage that was not earned.
    return *std::ranges::min_element(stages, std::less{}, distance);
}

ProgressStage GameProgressEntry::stageAfterPrize() const {
    switch (stage()) {
    case ProgressStage::stage0: return ProgressStage::stage33;
    case ProgressStage::stage33: return ProgressStage::stage66;
    // The last two stages both lead to stage100, so a further prize changes nothing.
    case ProgressStage::stage66:
    case ProgressStage::stage100: break;
    }
    return ProgressStage::stage100;
}

bool SavedData::isSwitchedOn(Game game) const {
    const GameSwitch stored = gameSwitches.at(indexOf(game));
    return stored == GameSwitch::absent || stored == GameSwitch::on;
}

double& SavedData::meterFillOf(Game game) {
    // The list grows on demand: game 5 needs five entries, and new ones start at 0. Growth may
    // move the entries, so don't keep the returned reference across calls.
    if (gameMeterProgress.size() <= indexOf(game)) {
        gameMeterProgress.resize(indexOf(game) + 1);
    }
    return gameMeterProgress[indexOf(game)];
}

bool SavedData::hasEarned(std::string_view toy) const {
    const auto found = gifts.find(toy);
    return found != gifts.end() && found->second.unlocked;
}

} // namespace pemberlin
