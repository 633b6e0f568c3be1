// The one record of all settings and all progress, as it is held in memory.
#pragma once

#include "core/games.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pemberlin {

/// The stage nearest to a number, the lower one of two as near: 50 is 66, 49.5 is 33, -5 is 0.
ProgressStage nearestStage(double progress);

struct GameProgressEntry {
    /// 0, 33, 66 or 100: a record that holds another number is read as its nearest stage.
    double progress = 0;

    ProgressStage stage() const { return nearestStage(progress); }

    /// One step up, as a prize raises it: 0 to 33, 33 to 66, and 66 or 100 to 100.
    ProgressStage stageAfterPrize() const;
};

struct GiftState {
    bool unlocked = false;
};

/// A parents' switch for one game, as stored.
enum class GameSwitch {
    absent, ///< counts as on
    on,
    off,
    unreadable, ///< something that is no boolean; counts as off until the parents' menu mends it
};

struct SavedData {
    static constexpr double fullMeter = 100;
    static constexpr int lastGame2Mode = 22;

    std::optional<bool> enableMusic;
    std::optional<bool> enableSounds;
    std::optional<bool> enablePromo;

    /// Stored under the guide's name and the tile's number, from `shark1` to `penguin3`.
    std::array<GameSwitch, gameCount> gameSwitches{};

    std::array<GameProgressEntry, gameCount> gameProgress{};

    /// The position in the lesson order that was last chosen automatically, from 1.
    int gameProgressCurrent = 1;

    /// Each game's star meter between lessons, as far as lessons have needed it: see `meterFillOf`.
    std::vector<double> gameMeterProgress;

    /// The running lesson's star meter.
    double meterProgress = 0;

    std::map<std::string, GiftState, std::less<>> gifts;

    /// Find the Number's step on its ladder, from 1 to `lastGame2Mode`; made by the first lesson.
    std::optional<int> game2CurMode;

    /// `game2CurMode`, made at the first step where it is missing.
    int& game2Step() { return game2CurMode ? *game2CurMode : game2CurMode.emplace(1); }

    GameSwitch& switchOf(Game game) { return gameSwitches.at(indexOf(game)); }
    bool isSwitchedOn(Game game) const;

    GameProgressEntry& progressOf(Game game) { return gameProgress.at(indexOf(game)); }
    const GameProgressEntry& progressOf(Game game) const { return gameProgress.at(indexOf(game)); }
    ProgressStage stageOf(Game game) const { return progressOf(game).stage(); }

    /// The game's entry of `gameMeterProgress`, which is lengthened with empty meters when it is too short.
    double& meterFillOf(Game game);

    bool hasEarned(std::string_view toy) const;
};

} // namespace pemberlin
