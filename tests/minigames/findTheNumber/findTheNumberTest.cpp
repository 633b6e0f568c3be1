/*
 * Plays turns of the game that asks for numerals and checks them against the clock: what is said
 * and when, what the guide's bubble shows, and which step and stars the record keeps. Most tests
 * put a step into the saved data with onStep, open the lesson with begin, and then alternate
 * touches with waits. Both begin and touch return the harness time, which serves as zero for the
 * cue lists given to heardOnCue. The waits therefore add up within a test, and changing one shifts
 * the moment that the later lines look at.
 */
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/gaps.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

constexpr Point guide{halfW - 135, halfH + 60};
constexpr const char* anyLeadIn = "touchThe|canYouTouchThe";
constexpr const char* anyRewardSound = "partyHorn|cartoon1|laughSillyB|gatorWow";

// Takes the record by value and replaces its `more` text, so the other fields pass through and an
// earlier `more` is lost. onStep(5) stores game2CurMode as 5.
Record onStep(int step, Record record = {}) {
    record.more = R"({"game2CurMode": )" + std::to_string(step) + "}";
    return record;
}

/// Starts a lesson, and returns when its first turn opened.
Millis begin(GameHarness& game) {
    startLesson(game, Game::findTheNumber);
    return game.now();
}

/// Touches a numeral, and returns when.
Millis touch(GameHarness& game, int number) {
    game.tap("shark" + std::to_string(number) + ".png");
    return game.now();
}

// Sorted by value, so the result says nothing about places on the screen, and back() is the
// greatest numeral shown.
std::vector<int> numbersShown(const Harness& game) {
    std::vector<int> numbers;
    for (const NumeralShown& numeral : numeralsShown(game)) {
        numbers.push_back(numeral.value);
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::optional<int> numberInBubble(const Harness& game) {
    const std::vector<WrittenNumber> numbers = writtenNumbers(game);
    return numbers.empty() ? std::nullopt : std::optional(numbers.front().value);
}

TEST(FindTheNumber, TeachesOneForAStarAndThenDemonstratesTwoForNone) {
    GameHarness game;
    const Millis begun = begin(game);
    // The guide, touched during the introduction, lets it say the number and wiggle the numeral.
    game.wait(1s);
    game.tap(guide);
    const double upright = game.find("shark1.png").rotation;
    game.wait(800ms);
    EXPECT_GT(std::abs(game.find("shark1.png").rotation - upright), 2);
    game.tap(guide);
    game.wait(2200ms);
    EXPECT_TRUE(heardOnCue(
        game, begun, {{600ms, "thisIsA", 17}, {1500ms, "one"}, {2700ms, "touchThe", 18}, {3500ms, "one"}}));

    const Millis touched = touch(game, 1);
    game.wait(2280ms);
    // Just short of the 2300 ms cue, when the step has not been raised yet; value_or(1) also
    // accepts a record that holds no step so far.
    EXPECT_EQ(savedRecord(game).game2CurMode.value_or(1), 1);
    game.wait(2s);
    EXPECT_EQ(savedRecord(game).game2CurMode, 2);

    const std::size_t soundsBefore = game.sounds().size();
    // This touch comes 4280 ms after the first, inside the demonstration that began at 3600 ms.
    touch(game, 2);
    game.tap(guide);
    EXPECT_EQ(game.sounds().size(), soundsBefore) << "a demonstration takes no touch";
    game.wait(3s);
    EXPECT_TRUE(heardOnCue(game, touched,
                           {{0ms, "bubblesSmall"},
                            {0ms, "one2"},
                            {1300ms, anyRewardSound, 21},
                            {2300ms, "clapping"},
                            {3600ms, "thisIsA"},
                            {4500ms, "two"},
                            {6900ms, anyLeadIn, 16}}));
    EXPECT_EQ(savedRecord(game).game2CurMode, 3);
    EXPECT_EQ(starsShown(game), 1);
}

TEST(FindTheNumber, StartsAStepFurtherForEachStarButNotAtTheLastStage) {
    // Step 4 teaches 3. Two stars move the lesson on to step 6, which teaches 4; at stage100 the
    // stars add nothing and it stays at step 4.
    for (const auto& [stage, taught] : {std::pair{ProgressStage::stage66, 4}, {ProgressStage::stage100, 3}}) {
        GameHarness game({.savedData = onStep(4, {.stage = stage, .stars = 2})});
        begin(game);
        game.wait(1s);
        EXPECT_THAT(numbersShown(game), ElementsAre(taught));
    }
}

TEST(FindTheNumber, AsksForASecondNumberWithAllBackInTheirPlaces) {
    GameHarness game({.savedData = onStep(5)});
    begin(game);
    game.wait(2s);
    const Box home = game.find("shark3.png").bounds;

    const Millis touched = touch(game, 3);
    touch(game, 2); // too late to be wrong
    game.wait(1700ms);
    EXPECT_THAT(numbersShown(game), ElementsAre(3));
    EXPECT_TRUE(isNear(game.find("shark3.png").centre(), {halfW + 90, halfH + 5}));

    game.wait(2400ms);
    // This is 4100 ms after the first touch and 50 ms ahead of the spoken "two". The touch that
    // counts follows at 4200 ms, which puts "two2" 450 ms later, at 4650 ms.
    touch(game, 2); // too early to be right
    game.wait(100ms);
    EXPECT_THAT(numbersShown(game), ElementsAre(2, 3));
    EXPECT_TRUE(isNear(game.find("shark3.png").centre(), home.centre(), 3));
    EXPECT_NEAR(game.find("shark3.png").bounds.width(), home.width(), 0.01);

    touch(game, 2);
    EXPECT_EQ(numeralsShown(game).back().value, 2) << "in front of the other";
    game.wait(3s);
    EXPECT_TRUE(heardOnCue(game, touched,
                           {{0ms, "bubblesSmall"},
                            {150ms, "corner"},
                            {450ms, "three2"},
                            {1750ms, anyRewardSound, 21},
                            {2950ms, "nowTouchThe", 16},
                            {4150ms, "two"},
                            {4650ms, "two2"},
                            {6950ms, "clapping"}}));
    EXPECT_THAT(game.heard(), Not(Contains("incorrect")));
    EXPECT_EQ(savedRecord(game).game2CurMode, 6);
}

TEST(FindTheNumber, TeachesAMissedSecondNumberAndThenAsksForTheFirstAgain) {
    GameHarness game({.savedData = onStep(9)});
    begin(game);
    game.wait(2s);
    touch(game, 5);
    game.wait(4200ms);

    // The second question is for 3, so touching 5 again is a miss. The turn becomes a lesson on 3
    // alone and, once that is won, step 9 begins anew with 5.
    const Millis missed = touch(game, 5);
    game.wait(4s);
    EXPECT_THAT(numbersShown(game), ElementsAre(3));
    game.tap(guide);
    game.wait(500ms);
    EXPECT_EQ(numberInBubble(game), 3);
    EXPECT_TRUE(
        heardOnCue(game, missed,
                   {{0ms, "incorrect"}, {800ms, "thisIsA"}, {2900ms, "touchThe", 18}, {4s, anyLeadIn, 16}}));

    touch(game, 3);
    EXPECT_FALSE(game.channels().contains(16));
    game.wait(5s);
    EXPECT_EQ(starsShown(game), 1);
    EXPECT_EQ(numberAskedWith(game, {"touchThe", "canYouTouchThe"}), 5);
    // The detour earned its star, but it leaves the saved step where it was.
    EXPECT_EQ(savedRecord(game).game2CurMode, 9);
}

TEST(FindTheNumber, ShowsTheNumberInTheBubbleOnlyWhileItAsksAgain) {
    GameHarness game({.savedData = onStep(7)});
    const Millis begun = begin(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("thoughtBubble1.png"); }));
    EXPECT_NEAR((game.now() - begun).count(), 12050, 50);

    game.forgetEvents();
    game.wait(500ms);
    EXPECT_EQ(numberInBubble(game), 4);
    game.tap(guide);
    game.wait(1s);
    game.tap(guide);
    EXPECT_FALSE(numberInBubble(game) || game.shows("thoughtCloud.png"));
    EXPECT_THAT(game.heard(), ElementsAre("four")) << "a hint is not begun again while it runs";

    // An answer cuts the hint's number off, and leaves the bubble a moment longer.
    game.wait(1s);
    game.tap(guide);
    game.wait(300ms);
    game.forgetEvents();
    touch(game, 4);
    game.wait(680ms);
    EXPECT_EQ(numberInBubble(game), 4);
    game.wait(300ms);
    EXPECT_FALSE(numberInBubble(game) || game.shows("thoughtCloud.png"));
    EXPECT_THAT(game.heard(), ElementsAre("bubblesSmall", "corner", "four2"));
}

TEST(FindTheNumber, GoesOnAndAsksAgainAfterAWrongChoiceForOne) {
    GameHarness game({.savedData = onStep(21, {.hasAllToys = true})});
    begin(game);
    Player player(game, Game::findTheNumber);
    // At step 21 the numbers are drawn at random, so turns are played until 1 comes up. The 1
    // matters because it has no teaching step to turn to: after a miss the same question stays
    // open.
    player.playUntil([&] { return numberAskedWith(game, {"touchThe", "canYouTouchThe"}) == 1; }, 1000s);

    for (const bool isHintAskedFor : {true, false}) {
        game.forgetEvents();
        touch(game, numbersShown(game).back());
        if (isHintAskedFor) {
            game.tap(guide);
        }
        // A touch on the guide brings the question back within 1200 ms; without it the wait has to
        // cover the quiet seconds before the game asks by itself.
        game.wait(isHintAskedFor ? 1200ms : 13200ms);
        EXPECT_THAT(game.heard(), ElementsAre("incorrect", testing::EndsWith("ouchThe"), "one"));
    }
    touch(game, 1);
    EXPECT_EQ(game.heard().back(), "bubblesSmall");
}

TEST(FindTheNumber, FourNumeralsStandWellApartOnEveryScreen) {
    for (const char* device : layoutDevices) {
        SCOPED_TRACE(device);
        GameHarness game({.device = device, .savedData = onStep(21, {.hasAllToys = true})});
        begin(game);
        Player player(game, Game::findTheNumber);
        int fours = 0;
        int foursWithTen = 0;
        // The draws decide how many numerals appear, so turns are played until ten layouts of
        // four, at least three of them with a 10, have been measured. The time limit below ends a
        // run that never gets there.
        while (fours < 10 || foursWithTen < 3) {
            ASSERT_LT(game.now(), 1000s);
            ASSERT_TRUE(game.waitUntil([&] { return numeralsShown(game).size() >= 3; }));
            game.wait(800ms); // all have popped in
            std::vector<Shown> numerals;
            std::ranges::copy_if(game.scene(), std::back_inserter(numerals), [](const Shown& shown) {
                return numberAfter("shark", shown.image) && shown.alpha > 0.99;
            });
            if (numerals.size() == 4) {
                ++fours;
                foursWithTen += std::ranges::count(numerals, "Images/shark10.png", &Shown::image) > 0 ? 1 : 0;
                EXPECT_THAT(tooClose(numerals, leastRoomBetweenNumerals), IsEmpty());
            }
            player.winTurn();
        }
    }
}

TEST(FindTheNumber, KeepsNeitherStepNorStarWhenLeftDuringTheReward) {
    GameHarness game({.savedData = onStep(7)});
    begin(game);
    game.wait(2s);
    touch(game, 4);
    game.wait(2700ms);
    game.tap("gameBackButton.png");

    begin(game);
    game.wait(2s);
    // Step 8 would teach 5, so seeing 2, 3 and 4 shows that the step was not raised.
    EXPECT_THAT(numbersShown(game), ElementsAre(2, 3, 4));
    EXPECT_EQ(starsShown(game), 0);
}

} // namespace
} // namespace pemberlin
