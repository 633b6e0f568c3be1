// What holds for all nine games alike.
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "rewards/starMeter.h"
#include "support/testing.h"

#include <algorithm>

namespace pemberlin {

// Supplies the readable part of the test names through PrintToStringParamName. GoogleTest finds it
// by argument-dependent lookup, which does not look into the unnamed namespace below, so it has to
// stay out here. The names must be unique and hold only letters, digits and underscores.
void PrintTo(const KnownGame& known, std::ostream* out) {
    *out << known.name;
}

namespace {

class EveryGame : public testing::TestWithParam<KnownGame> {
protected:
    const Game level = GetParam().game;
};

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(knownGames().begin(), knownGames().end()),
                         testing::PrintToStringParamName());

/// What exists on the title card once all motion has died down.
LiveCounts restingCounts(GameHarness& game) {
    reachTitle(game);
    game.wait(5s);
    return game.live();
}

TEST_P(EveryGame, IsWonAtEachStageOnEachScreenAlsoAfterAWrongAnswer) {
    std::int64_t clock = 100;
    for (const char* device : layoutDevices) {
        for (const ProgressStage stage : allStages) {
            SCOPED_TRACE(testing::Message() << device << " at stage " << static_cast<int>(stage));
            // The clock moves on by 1000 before each game, from 1100 upwards, so no two
            // combinations of device and stage start with the same one.
            GameHarness game({.device = device, .savedData = Record{.stage = stage}, .clock = clock += 1000});
            startLesson(game, level);
            EXPECT_THAT(game.heard(), Contains(GetParam().spokenName));

            Player player(game, level);
            // Stops one star short of the goal, because the last star is left to winLesson. Even
            // turns start with a wrong answer, so stars are earned both with and without a
            // mistake.
            for (int stars = 1; stars < meterGoalPiecesAt(stage); ++stars) {
                if (stars % 2 == 0) {
                    player.answer(Answer::wrong);
                }
                player.winTurn();
                game.wait(400ms);
                ASSERT_EQ(starsShown(game), stars);
            }
            player.winLesson();

            const SavedData saved = savedRecord(game);
            EXPECT_EQ(game.state(), ScreenState::toyBox);
            EXPECT_EQ(toysEarned(saved), 2) << "the balloon and the prize";
            // One stage up, but index 3 is the end: from index 1 the record moves to 2, from 3 it
            // stays at 3.
            EXPECT_EQ(saved.stageOf(level), allStages.at(std::min<std::size_t>(indexOf(stage) + 1, 3)));
            EXPECT_THAT(game.missing(), IsEmpty());
        }
    }
}

TEST_P(EveryGame, CanBeLeftAtAnyMomentAndLeavesNothingBehind) {
    GameHarness game({.savedData = Record{.stage = ProgressStage::stage100, .hasAllToys = true}});
    // Taken before the first lesson, as the measure for the same count after 47 visits (stays of 0
    // ms to 19,780 ms in steps of 430 ms). Whatever a visit left alive would add up until then.
    const LiveCounts before = restingCounts(game);
    Player player(game, level);

    // Through a whole turn and into the next, at a pace that falls between the games' own beats.
    for (Millis stay = 0ms; stay < 20s; stay += 430ms) {
        SCOPED_TRACE(testing::Message() << "left after " << stay.count() << " ms");
        startLesson(game, level);
        const Millis begun = game.now();
        // The wanted stay is a minimum: the back button can be tapped only while it is shown and
        // input is open, so the lesson goes on to the next such moment.
        player.playUntil([&] {
            return game.now() - begun >= stay && game.buttonsActive() && game.shows("gameBackButton.png");
        });
        game.tap("gameBackButton.png");
        // Drops what was heard up to and including the tap, so that the list below holds only
        // sounds begun after leaving.
        game.forgetEvents();

        // Input stays shut until the strip is back, and nothing of the turn is heard any more.
        ASSERT_FALSE(game.waitUntil([&] { return game.buttonsActive(); }, 1400ms));
        ASSERT_TRUE(game.waitUntil([&] { return game.buttonsActive(); }, 200ms));
        ASSERT_EQ(game.state(), ScreenState::select);
        EXPECT_THAT(game.heard(), ElementsAre("musicMenu", "musicMenuShaker"));
    }
    EXPECT_EQ(restingCounts(game), before);
}

TEST_P(EveryGame, GoesOnWithoutTheMeterWhenEveryToyIsEarned) {
    for (const ProgressStage stage : {ProgressStage::stage0, ProgressStage::stage100}) {
        GameHarness game({.device = "phone", .savedData = Record{.stage = stage, .hasAllToys = true}});
        startLesson(game, level);
        Player player(game, level);
        for (int turn = 1; turn <= 12; ++turn) {
            player.winTurn();
            ASSERT_FALSE(game.shows("meter*"));
        }
        EXPECT_THAT(game.heard(), Not(Contains("dingDing")));
        EXPECT_EQ(savedRecord(game).meterFillOf(level), 0);
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST_P(EveryGame, OpensInputOnATVAsOnATabletSoThatTheBackKeyLeaves) {
    const auto timeUntilInput = [this](GameHarness& game) {
        startLesson(game, level);
        const Millis begun = game.now();
        game.waitForInput();
        return (game.now() - begun).count();
    };
    GameHarness tablet;
    const double onTablet = timeUntilInput(tablet);

    for (const char* device : {"firetv", "appletv", "ouya"}) {
        SCOPED_TRACE(device);
        GameHarness game({.device = device});
        // Both times run from the start of the lesson to open input, and may differ by one
        // stepLength.
        EXPECT_NEAR(timeUntilInput(game), onTablet, stepLength.count());
        EXPECT_FALSE(game.shows("gameBackButton.png"));

        game.press("back", 4);
        game.waitForInput();
        EXPECT_EQ(game.state(), ScreenState::select);
    }
}

} // namespace
} // namespace pemberlin
