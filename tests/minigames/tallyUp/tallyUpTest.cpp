/*
 * Plays Tally Up in a simulated game and checks what is shown, heard and saved against the time at
 * which it should happen. Each test opens a lesson from a chosen saved record, lets time pass,
 * touches items, numerals or the guide, and then reads the scene and the sounds back. Nothing
 * moves on unless the test waits, so the waits decide which part of a turn is seen. Sounds pile up
 * until they are forgotten, which is why many tests clear them just before the touch they are
 * about.
 */
#include "core/screenMetrics.h"
#include "minigames/common/draws.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/gaps.h"
#include "support/testing.h"
#include "support/timeline.h"

#include <set>

namespace pemberlin {
namespace {

constexpr Point guide{halfW - 145, halfH + 60};

/// Starts a lesson, and returns when its first turn opened.
Millis begin(GameHarness& game) {
    startLesson(game, Game::tallyUp);
    return game.now();
}

/// Wins the turn, and waits until all of the next one has popped in.
void goToNextTurn(GameHarness& game) {
    Player(game, Game::tallyUp).winTurn();
    game.wait(3500ms);
}

int itemCount(const Harness& game) {
    return static_cast<int>(itemsShown(game).size());
}

// The names of the sounds that were started on these channels, in the order they were started. It
// pairs the two lists by index, so both are taken with no time passing between them.
std::vector<std::string> heardOn(const Harness& game, Range channels) {
    std::vector<std::string> names;
    const std::vector<std::string> heard = game.heard();
    const std::vector<SoundStarted> sounds = game.sounds();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (channels.contains(sounds[i].channel)) {
            names.push_back(heard[i]);
        }
    }
    return names;
}

constexpr Range voices{10, 12};
constexpr Range prompts{16, 18};

TEST(TallyUp, ClimbsItsLadderAndStaysOnTheLastRung) {
    struct Case {
        ProgressStage stage;
        std::vector<int> itemsWithTwoNumerals;
        Range itemsWithThree;
    };
    for (const Case& lesson : std::vector<Case>{{ProgressStage::stage0, {1, 2, 3, 4}, {2, 3}},
                                                {ProgressStage::stage33, {5, 6, 7, 8}, {5, 8}},
                                                {ProgressStage::stage66, {9, 10}, {5, 10}}}) {
        GameHarness game({.savedData = Record{.stage = lesson.stage, .hasAllToys = true}});
        begin(game);
        // The first turn has to pop in before it can be counted; for later turns the wait is part
        // of going to the next one.
        game.wait(2s);
        for (const int items : lesson.itemsWithTwoNumerals) {
            EXPECT_EQ(itemCount(game), items);
            EXPECT_EQ(numeralsShown(game).size(), 2U);
            goToNextTurn(game);
        }
        // At stage0 and stage33 these are turns 5 to 8, two more than the ladder has rungs, so the
        // last rung has to hold. At stage66 they are turns 3 to 6.
        for (int turn = 0; turn < 4; ++turn) {
            EXPECT_TRUE(lesson.itemsWithThree.contains(itemCount(game)));
            EXPECT_EQ(numeralsShown(game).size(), 3U);
            goToNextTurn(game);
        }
    }
}

TEST(TallyUp, ShowsEveryTotalInTenTurnsAtTheLastStageAmongItsNeighbours) {
    GameHarness game({.savedData = Record{.stage = ProgressStage::stage100, .hasAllToys = true}});
    std::set<std::size_t> numeralCounts;
    for (int lesson = 0; lesson < 6; ++lesson) {
        begin(game);
        game.wait(2200ms);
        std::set<int> totals;
        // The tenth pass wins its turn and goes on to an eleventh, which is left unplayed when the
        // lesson is closed. The next lesson must still show all ten totals in its ten turns.
        for (int turn = 0; turn < 10; ++turn) {
            const int total = itemCount(game);
            const std::vector<NumeralShown> numerals = numeralsShown(game);
            // Four different numerals round a 1 or a 10 cannot all lie within two of it, so one
            // may be three away there.
            const int reach = numerals.size() == 4 && (total == 1 || total == 10) ? 3 : 2;
            std::set<int> values;
            for (const NumeralShown& numeral : numerals) {
                EXPECT_LE(std::abs(numeral.value - total), reach);
                EXPECT_TRUE(values.insert(numeral.value).second);
            }
            EXPECT_FALSE(game.shows("block4.png"));
            totals.insert(total);
            numeralCounts.insert(numerals.size());
            goToNextTurn(game);
        }
        EXPECT_EQ(totals.size(), 10U) << "the turn that was left unplayed counts for nothing in a new lesson";
        game.tap("gameBackButton.png");
    }
    EXPECT_THAT(numeralCounts, ElementsAre(3, 4));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(TallyUp, ReadsTheNumeralsOutInTheFirstTurnOnly) {
    GameHarness game;
    const Millis begun = begin(game);
    game.wait(2s);
    game.tap(guide); // not before they are read out
    game.wait(3s);
    // The tap on the guide at two seconds came before the numerals were read out and must not have
    // asked the question a second time.
    EXPECT_EQ(std::ranges::count(game.heard(), "howManyX"), 1);
    EXPECT_TRUE(heardOnCue(game, begun,
                           {{0ms, "howManyX", 16},
                            {2050ms, "one|two|threeX"},
                            {2400ms, "or1|or2"},
                            {2900ms, "one|two|threeX"}}));
    game.forgetEvents();
    game.tap(guide);
    EXPECT_THAT(game.heard(), ElementsAre("howManyX"));

    // The sounds are forgotten once the first turn is won, so the six seconds that follow belong
    // to what comes after it, where no numeral may be read out.
    Player(game, Game::tallyUp).winTurn();
    game.forgetEvents();
    game.wait(6s);
    EXPECT_THAT(heardOn(game, voices), IsEmpty());
}

TEST(TallyUp, StopsReadingOutAtATouchAndLeavesNoNumeralSwollen) {
    // Adds up the widths' scales of all numerals, so one that is swollen shows in the sum
    // whichever it is. Other images count as nothing.
    const auto numeralScales = [](const Harness& game) {
        double sum = 0;
        for (const Shown& shown : game.scene()) {
            sum += numberAfter("penguin", shown.image) || numberAfter("colorful", shown.image)
                       ? shown.node->xScale
                       : 0;
        }
        return sum;
    };
    GameHarness game;
    begin(game);
    game.wait(1500ms);
    const double atRest = numeralScales(game);
    // This is 2030 ms into the turn, about when the first numeral is read out, and one must be
    // larger than at rest by now. Otherwise the check at the end would prove nothing.
    game.wait(530ms);
    ASSERT_GT(numeralScales(game), atRest);

    game.forgetEvents();
    game.tap(itemsShown(game).front().centre());
    game.tap(guide);
    game.wait(3s);
    // The sum must be exactly what it was before the swelling, not merely close to it.
    EXPECT_EQ(numeralScales(game), atRest);
    EXPECT_THAT(heardOn(game, voices), ElementsAre("one"));
    EXPECT_THAT(heardOn(game, prompts), ElementsAre("howManyX", testing::_)) << "and no 'are there'";
}

// The opening question is forgotten before the touch, so the one expected here is a new one, 460
// ms after the touch. The long wait shows that nothing else follows it.
TEST(TallyUp, AsksAChildWhoCountsAtOnceAgainOnceTheCountIsSaid) {
    GameHarness game({.savedData = Record{.stars = 3}});
    begin(game);
    game.wait(320ms);
    game.forgetEvents();
    const Millis touched = game.now();
    game.tap(itemsShown(game).front().centre());
    game.wait(12s);
    EXPECT_THAT(game.heard(), ElementsAre("one", "howManyX", testing::_)) << "and no 'are there'";
    EXPECT_TRUE(heardOnCue(game, touched, {{0ms, "one"}, {460ms, "howManyX", 16}}));
}

TEST(TallyUp, IsWonByTheRightNumeralAloneAndAwardsTheStarOnCue) {
    GameHarness game({.savedData = Record{.stars = 1}});
    begin(game);
    game.wait(2s);
    // The second prompt of the opening is the word for the items. It is kept now because the
    // sounds are forgotten below, and it is needed again for the cue after the answer.
    const std::string itemWord = heardOn(game, prompts).at(1);
    const std::vector<Shown> items = itemsShown(game);
    Player player(game, Game::tallyUp);

    game.forgetEvents();
    // The second touch lands on an item that has been counted and must add nothing: three touches
    // give "one" and "two" and two stamps. Numbers follow the order of touching, so the item at
    // index 1 bears the 1.
    for (const int place : {1, 1, 0}) {
        game.tap(items.at(place).centre());
    }
    player.answer(Answer::wrong);
    player.answer(Answer::wrong);
    game.wait(6s);
    EXPECT_THAT(game.heard(), ElementsAre("one", "two", "incorrect", "incorrect"));
    const std::vector<WrittenNumber> stamps = writtenNumbers(game);
    ASSERT_EQ(stamps.size(), 2U);
    EXPECT_TRUE(stamps[0].value == 1 && items[1].bounds.contains(stamps[0].bounds.centre()));

    player.answer(Answer::right);
    const Millis answered = game.now();
    // The star must count between 4530 and 4570 ms after the answer: the meter still stands at 25
    // here and at 50 after the next 40 ms.
    game.wait(4530ms);
    ASSERT_EQ(numeralsShown(game).size(), 1U);
    EXPECT_TRUE(isNear(numeralsShown(game).front().centre, {halfW + 86, halfH + 90}));
    EXPECT_EQ(savedRecord(game).meterFillOf(Game::tallyUp), 25);
    game.wait(40ms);
    EXPECT_EQ(savedRecord(game).meterFillOf(Game::tallyUp), 50);
    // The last name is taken from what was played on channel 21, so that entry checks the time and
    // the channel but not which sound it was.
    EXPECT_TRUE(heardOnCue(game, answered,
                           {{0ms, "two"},
                            {0ms, "tinkle"},
                            {1000ms, "corner"},
                            {1300ms, "two"},
                            {2250ms, itemWord},
                            {3550ms, heardOn(game, {21}).at(0), 21}}));
}

TEST(TallyUp, ATapBetweenTwoItemsCountsOneAtMost) {
    // Nine oranges, as they were seen to count twice.
    GameHarness game({.savedData = Record{.stage = ProgressStage::stage66}, .clock = 1'700'000'003});
    begin(game);
    game.wait(2s);
    const std::vector<Shown> items = itemsShown(game);
    ASSERT_EQ(items.size(), 9U);
    ASSERT_EQ(items.front().image, "Images/orange.png");
    // The record and the clock together settle what is drawn, and the two checks above stop the
    // test if that is no longer nine oranges.
    const GapTaps gaps = tapBetween(game, items);
    // Without any taps the most numbers said would prove nothing, so at least one gap must have
    // been found.
    EXPECT_GT(gaps.taps, 0);
    EXPECT_LE(gaps.mostNumbersSaid, 1);
}

} // namespace
} // namespace pemberlin
