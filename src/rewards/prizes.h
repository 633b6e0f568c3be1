// Which toys are earned, and which comes next.
#pragma once

#include "core/savedData.h"
#include "engine/random.h"
#include "rewards/giftOptions.h"
#include "rewards/handover.h"

namespace pemberlin {

/// Gives every toy an entry, keeps all entries that there are, and makes the balloon a present. The caller
/// saves.
void mergeGiftOptions(SavedData& savedData);

/// Whether the lesson's tile has no toy left to give. Such a lesson is played without the meter.
bool allPrizesUnlocked(const SavedData& savedData, const LessonChoice& lesson);

/// The prize of the game's stage; the caller marks it earned. At the last stage it is any toy of
/// `infiniteGifts` not yet earned, or, with none left, any but `prevReward`, which the caller keeps for the
/// run and which starts as null.
const GiftOption& choosePrize(const SavedData& savedData, const LessonChoice& lesson, Random& random,
                              const GiftOption*& prevReward);

} // namespace pemberlin
