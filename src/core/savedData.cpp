#include "core/savedData.h"

namespace pemberlin {

ProgressStage GameProgressEntry::stage() const {
    for (const ProgressStage known :
         {ProgressStage::stage0, ProgressStage::stage33, ProgressStage::stage66}) {
        if (progress == static_cast<int>(known)) {
            return known;
        }
    }
    return ProgressStage::stage100;
}

ProgressStage GameProgressEntry::stageAfterPrize() const {
    if (progress == 0) {
        return ProgressStage::stage33;
    }
    return progress == 33 ? ProgressStage::stage66 : ProgressStage::stage100;
}

bool SavedData::isSwitchedOn(Game game) const {
    const GameSwitch stored = gameSwitches.at(indexOf(game));
    return stored == GameSwitch::absent || stored == GameSwitch::on;
}

double& SavedData::meterFillOf(Game game) {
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
