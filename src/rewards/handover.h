// What the menus and a lesson tell each other. Neither room sees the other.
#pragma once

#include "core/games.h"

#include <optional>
#include <string>

namespace pemberlin {

/// The lesson that the menus ask for.
struct LessonChoice {
    Game level = Game::letsCount;
    Character character = Character::cat;
    int currentTile = 1; ///< the game's place among the tiles that its card shows, from 1
    int music = 1;       ///< the number of the card's tune
};

/// How the latest prize stands, between the gift in the lesson and the toy in the box. It lasts for the run.
struct RewardState {
    std::string currentRewardUnlocked; ///< the toy just won, which the toy box is to reveal; else empty
    bool giftRewardedEnd = false;      ///< the lesson ended with a prize, not by the back button
    bool extraGift = false;            ///< that prize came at the last stage
    bool hasPlayedAGame = false;       ///< a prize has been won since the start
    bool inRewardSequence = false;     ///< a prize has been won and has not yet reached the toy box

    /// The menus' decision that no progress bar rises after this prize.
    bool isNotShowingProgressFill = false;

    /// The prize's game's progress as it stood before the prize raised it, until its bar has shown the rise.
    /// Empty when the prize came at the last stage.
    std::optional<double> progressBeforePrize;
};

} // namespace pemberlin
