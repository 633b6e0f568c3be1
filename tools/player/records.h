// Saved records to start a test from, and the reading of what the game has saved.
#pragma once

#include "core/savedData.h"
#include "drive/gameHarness.h"

namespace pemberlin {

inline constexpr std::array allStages{ProgressStage::stage0, ProgressStage::stage33, ProgressStage::stage66,
                                      ProgressStage::stage100};

/// One device of each layout class, and two that get theirs from the shape of a screen that the stage fills.
inline constexpr std::array layoutDevices{"tablet", "phone960", "phone", "androidTablet", "laptop"};

/// `GameHarness game({.savedData = Record{.stage = ProgressStage::stage33, .stars = 2}})`
struct Record {
    ProgressStage stage = ProgressStage::stage0; ///< of every game
    int stars = 0;                               ///< on every game's meter
    bool hasAllToys = false;                     ///< which makes every lesson endless
    std::vector<std::string> switchedOff{};      ///< such as "shark1", or "shark" for all three
    std::vector<int> stages{};                   ///< in place of `stage`, for the first games
    std::vector<std::string> toys{};             ///< earned
    std::string more = "{}";                     ///< further fields, as a JSON object

    operator std::string() const;
};

/// What the next start would find.
SavedData savedRecord(const Harness& game);

int toysEarned(const SavedData& record);

} // namespace pemberlin
