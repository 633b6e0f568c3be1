/*
 * Checks the catalogue of toys and the rules by which they are won. The catalogue tests walk
 * through all the gifts and look at their pictures, sounds, places in the box and animations. The
 * prize tests work on saved data alone: they mark gifts as unlocked, and then ask whether a lesson
 * has any left and which one comes next.
 */
#include "rewards/prizes.h"
#include "support/effectsHarness.h"

#include <set>

namespace pemberlin {
namespace {

constexpr LessonChoice letsCount{Game::letsCount, Character::cat, 1};

// Indexing adds a gift that the saved data does not hold yet, so this also works on data that was
// not merged with the catalogue.
void earn(SavedData& saved, std::span<const GiftOption> gifts) {
    for (const GiftOption& gift : gifts) {
        saved.gifts[std::string(gift.id)].unlocked = true;
    }
}

TEST(Catalogue, EveryToyIsOnePrizeWithItsPicturesAndSounds) {
    // A set counts a toy once even if several tiles or the infinite gifts offer it, so 36 is the
    // number of different toys that can be won.
    std::set<std::string_view> prizes;
    for (const Character character : allCharacters) {
        for (int tile = 1; tile <= 3; ++tile) {
            for (const GiftOption& gift : levelGifts(character, tile)) {
                prizes.insert(gift.id);
            }
        }
    }
    for (const GiftOption& gift : infiniteGifts()) {
        prizes.insert(gift.id);
    }
    EXPECT_EQ(prizes.size(), 36U);

    EffectsHarness harness;
    // The sound banks have to be filled before the lookups below can find anything.
    harness.loadSounds();
    for (const GiftOption& gift : giftOptions()) {
        for (const std::string& path : {gift.imagePath(), gift.slotPath(), gift.prizePath()}) {
            EXPECT_TRUE(harness.engine().stage.picture(path).id) << path;
        }
        EXPECT_TRUE(harness.banks.gameSounds[gift.sound]) << gift.id;
        EXPECT_TRUE(gift.soundTwo.empty() || harness.banks.gameSounds[gift.soundTwo]) << gift.id;
    }
}

TEST(Catalogue, PlacesInTheBoxAreClearOfEachOtherAndWithinReach) {
    // The open box has scale 0.8, and takes taps up to 170 across and 130 down from its centre.
    const Box reach = Box::around({}, {2 * 170 / 0.8, 2 * 130 / 0.8});
    // Divided by the box's scale of 0.8, the reach becomes 425 x 325 in the box's own units, or
    // 212.5 and 162.5 from its centre. The places are compared in those units.
    std::vector<std::pair<std::string_view, Box>> taken;
    for (const GiftOption& gift : giftOptions()) {
        const auto boxOf = [&](Size size, double scale) {
            return Transform::placing(gift.place.titleOffset, gift.rotation, scale, scale)
                .apply(Box::around({}, size));
        };
        // The toy and its empty slot share one offset and rotation but differ in size and scale,
        // so the place has to hold the larger extent of both.
        const Box box =
            boxOf(gift.size, gift.place.titleScale).joined(boxOf(gift.slotSize(), gift.place.slotScale));
        EXPECT_TRUE(reach.contains({box.left, box.top}) && reach.contains({box.right, box.bottom}))
            << gift.id;
        // Compares with the toys placed so far, which covers each pair once. The comparisons are
        // strict, so boxes that share an edge count as touching.
        for (const auto& [id, other] : taken) {
            EXPECT_TRUE(box.left > other.right || box.right < other.left || box.top > other.bottom ||
                        box.bottom < other.top)
                << gift.id << " touches " << id;
        }
        taken.emplace_back(gift.id, box);
    }
}

TEST(Catalogue, NoToyEndsInvisibleInTheBox) {
    EffectsHarness harness;
    for (const GiftOption& gift : giftOptions()) {
        AnimatedActor toy = harness.newActor({0, -30});
        harness.effects.animator.animateStart(toy, gift.toyBoxAnimation());
        // A toy whose animation did not start would keep its full alpha and pass the check below
        // for the wrong reason.
        EXPECT_TRUE(toy.isAnimating()) << gift.id;
        harness.wait(gift.toyBoxAnimation().duration + 1100ms);
        EXPECT_EQ(toy->alpha, 1) << gift.id;
        // Clears the layer, so that one toy does not linger into the turn of the next.
        harness.effects.layer.renew();
    }
    EXPECT_THAT(harness.missing(), IsEmpty());
}

TEST(Prizes, TheMergeKeepsWhatIsEarnedOrUnknownAndGivesTheBalloon) {
    SavedData saved;
    saved.gifts = {{"yarn", {true}}, {"balloon", {false}}, {"retired", {true}}};
    mergeGiftOptions(saved);
    // The catalogue gives 36 entries and "retired", which it does not know, makes 37. Once the
    // locked ones are erased, the balloon is still there although it was saved as locked.
    EXPECT_EQ(saved.gifts.size(), 37U);
    std::erase_if(saved.gifts, [](const auto& entry) { return !entry.second.unlocked; });
    EXPECT_THAT(saved.gifts,
                ElementsAre(testing::Key("balloon"), testing::Key("retired"), testing::Key("yarn")));
}

TEST(Prizes, AllAreUnlockedWhenTheTilesAndTheLastStagesAre) {
    SavedData saved;
    earn(saved, levelGifts(Character::cat, 1));
    // Eight of the nine infinite gifts are not enough: the lesson's own tile and the infinite
    // gifts must both be complete.
    earn(saved, infiniteGifts().first(8));
    EXPECT_FALSE(allPrizesUnlocked(saved, letsCount));
    earn(saved, infiniteGifts());
    EXPECT_TRUE(allPrizesUnlocked(saved, letsCount));
    // Here the infinite gifts are complete but the second tile is not, so another lesson of the
    // same character still has something to win.
    earn(saved, levelGifts(Character::cat, 2).first(2));
    EXPECT_FALSE(allPrizesUnlocked(saved, {Game::pickEmUp, Character::cat, 2}));
}

TEST(Prizes, ComeByStageThenFromTheUnearnedThenNeverTwiceRunning) {
    SavedData saved;
    Random random(1);
    const GiftOption* prevReward = nullptr;
    // Sets the progress of the lesson's level before it draws. The last reward is handed on from
    // call to call, which is what lets a draw avoid it.
    const auto prizeAt = [&](double progress, const LessonChoice& lesson = letsCount) {
        saved.progressOf(lesson.level).progress = progress;
        return choosePrize(saved, lesson, random, prevReward).id;
    };
    // The three stages begin at 0, 33 and 66, and each has its own gift of the tile.
    EXPECT_EQ(prizeAt(0), "mouse");
    EXPECT_EQ(prizeAt(33), "yarn");
    EXPECT_EQ(prizeAt(66), "top");
    EXPECT_EQ(prizeAt(0, {Game::bubblePop, Character::cat, 2}), "catBowl");

    // Two infinite gifts are left. At full progress the draw must keep to those, and 30 draws from
    // a fixed seed show both.
    earn(saved, infiniteGifts().first(7));
    std::set<std::string_view> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        drawn.insert(prizeAt(100));
    }
    EXPECT_THAT(drawn, ElementsAre("jackInTheBox", "monkey"));

    earn(saved, infiniteGifts());
    std::string_view last;
    for (int draw = 0; draw < 200; ++draw) {
        const std::string_view prize = prizeAt(100);
        // `exchange` stores the new prize and returns the one before it, so neighbouring draws are
        // compared in one step.
        EXPECT_NE(prize, std::exchange(last, prize));
        drawn.insert(prize);
    }
    EXPECT_EQ(drawn.size(), 9U);
}

} // namespace
} // namespace pemberlin
