/*
 * Works out prizes from the saved record and the catalogue. Until a game's last stage the prize is
 * fixed by its tile and stage; from then on it is drawn from the shared toys.
 */
#include "rewards/prizes.h"

#include <algorithm>
#include <vector>

namespace pemberlin {
namespace {

template <typename Test> std::vector<const GiftOption*> infiniteGiftsThat(Test passes) {
    std::vector<const GiftOption*> gifts;
    for (const GiftOption& gift : infiniteGifts()) {
        if (passes(gift)) {
            gifts.push_back(&gift);
        }
    }
    return gifts;
}

} // namespace

void mergeGiftOptions(SavedData& savedData) {
    for (const GiftOption& gift : giftOptions()) {
        // An entry that exists is left untouched, so earned toys survive.
        savedData.gifts.try_emplace(std::string(gift.id));
    }
    savedData.gifts["balloon"].unlocked = true;
}

bool allPrizesUnlocked(const SavedData& savedData, const LessonChoice& lesson) {
    const auto isEarned = [&](const GiftOption& gift) { return savedData.hasEarned(gift.id); };
    // Twelve toys in all: the tile's three and the nine shared ones.
    return std::ranges::all_of(levelGifts(lesson.character, lesson.currentTile), isEarned) &&
           std::ranges::all_of(infiniteGifts(), isEarned);
}

const GiftOption& choosePrize(const SavedData& savedData, const LessonChoice& lesson, Random& random,
                              const GiftOption*& prevReward) {
    if (const ProgressStage stage = savedData.stageOf(lesson.level); stage != ProgressStage::stage100) {
        return levelGifts(lesson.character, lesson.currentTile)[indexOf(stage)];
    }
    // `prevReward` plays no part while this list has a toy, and is not updated either.
    const auto unearned =
        infiniteGiftsThat([&](const GiftOption& gift) { return !savedData.hasEarned(gift.id); });
    if (!unearned.empty()) {
        return *random.pick(unearned);
    }
    // Compares addresses, which works because each gift lives once in the catalogue. A null
    // `prevReward` excludes none.
    const auto others = infiniteGiftsThat([&](const GiftOption& gift) { return &gift != prevReward; });
    prevReward = random.pick(others);
    return *prevReward;
}

} // namespace pemberlin
