/*
 * Plays What's Missing in a simulated game: the opening, touches on the row, choices that are
 * dragged and dropped, and the count that earns the star. A board reads off the row, its gaps and
 * the choices, and gives the points to touch. It shows them as they stood when it was made, so the
 * tests make a new one after something has moved. Times are measured from a noted moment, and
 * sounds are forgotten wherever the opening or an earlier step would get in the way.
 */
#include "core/screenMetrics.h"
#include "player/homeScreen.h"
#include "player/records.h"
#include "player/sequenceBoard.h"
#include "support/testing.h"
#include "support/timeline.h"

namespace pemberlin {
namespace {

constexpr Point guide{halfW - 145, halfH + 60};
constexpr std::string_view reminder = "putTheMissingNumberBackWhereItBelongs";
constexpr Colour onWhite = Colour::from255(200, 134, 254);

/// Starts a lesson and waits until the choices can be taken.
SequenceBoard begin(GameHarness& game) {
    startLesson(game, Game::whatsMissing);
    game.wait(3200ms);
    // Drops the sounds of the opening, so that what a test hears afterwards comes from its own
    // touches or from waiting.
    game.forgetEvents();
    return SequenceBoard(game);
}

TEST(WhatsMissing, BringsOnTheRowAsksAndRemindsInTheFirstTurnOnly) {
    GameHarness game;
    startLesson(game, Game::whatsMissing);
    Millis begun = game.now();
    game.wait(2850ms);
    // At 2850 ms this is too early to pick up a choice; the other tests wait 3200 ms before they
    // touch one.
    game.tap(SequenceBoard(game).choices.front().bounds.centre());
    game.wait(1500ms);
    EXPECT_THAT(game.heard(), Not(Contains("shake"))) << "a choice was taken too soon";
    EXPECT_TRUE(heardOnCue(game, begun,
                           {{400ms, "one", 11},
                            {950ms, "two", 12},
                            {1500ms, "uhOh", 10},
                            {2500ms, "whatComesNext2|whatComesNext3", 16},
                            {4100ms, std::string(reminder), 16}}));

    Player(game, Game::whatsMissing).winTurn();
    // The cues of the second turn are counted from 1200 ms after the win, so "threeX" is due 2700
    // ms after it.
    begun = game.now() + 1200ms;
    game.forgetEvents();
    game.wait(9s);
    EXPECT_TRUE(heardOnCue(game, begun, {{1500ms, "threeX"}, {2050ms, "whoops"}}));
    EXPECT_THAT(game.heard(), Not(Contains(reminder)));
}

TEST(WhatsMissing, AnswersTouchesOnTheRowAndRepeatsThePromptUnlessAChoiceIsHeld) {
    GameHarness game;
    const SequenceBoard board = begin(game);
    Millis start = game.now();
    // The row is 1, 2 and a gap: the first touch meets a number, which is named, and the second
    // meets the gap, which brings the question.
    game.tap(board.row[1].at);
    game.tap(board.row[2].at);
    game.wait(13s);
    game.tap(guide);
    EXPECT_THAT(game.heard(), ElementsAre("two", "whatsMissingX", reminder, reminder));
    EXPECT_TRUE(heardOnCue(
        game, start, {{0ms, "two", 27}, {0ms, "whatsMissingX", 27}, {12017ms, std::string(reminder), 16}}));

    start = game.now();
    // The reminder that falls due about 12 s in must be skipped while the choice is held. The next
    // comes at about 24 s, not 12 s after the release, so the hold does not start the waiting
    // over.
    hold(game, board.choice(3), guide);
    game.forgetEvents();
    game.wait(15s);
    game.touch(TouchPhase::ended, guide);
    EXPECT_THAT(game.heard(), Not(Contains(reminder)));
    game.wait(9s);
    EXPECT_TRUE(heardOnCue(game, start, {{24033ms, std::string(reminder), 16}}));
}

TEST(WhatsMissing, AChoiceThatNoGapTakesFliesBackInSilenceAndBobsAgain) {
    GameHarness game({.device = "phone", .savedData = Record{.stars = 2}});
    const SequenceBoard board = begin(game);
    game.wait(1500ms); // until the question has been heard, which a touch would cut off
    const WrittenNumber choice = board.choices.front();
    const Point ownGap = board.row.at(choice.value - 1).at;
    // All three slots are gaps here, and this picks one that is not the choice's own: 1 gives
    // index 1, 2 gives index 2 and 3 gives index 0.
    const Point otherGap = board.row.at(choice.value % 3).at;

    // First a release over the wrong gap, then a touch that is cancelled away from the row. Both
    // must send the choice home without a sound.
    for (const auto& [at, ending] :
         {std::pair{otherGap, TouchPhase::ended}, {guide, TouchPhase::cancelled}}) {
        hold(game, choice.bounds.centre(), at);
        EXPECT_THAT(game.heard(), Contains("shake"));
        game.forgetEvents();
        game.touch(ending, at);
        game.wait(100ms);
        const WrittenNumber back = SequenceBoard(game).choices.front();
        // The choice bobs at rest, so its place is compared with some leeway but its height almost
        // exactly.
        EXPECT_TRUE(isNear(back.bounds.centre(), choice.bounds.centre(), 3.1));
        EXPECT_NEAR(back.bounds.height(), choice.bounds.height(), 0.01);
        game.wait(300ms);
        // A different top edge 300 ms later shows that the bobbing has started again.
        EXPECT_NE(SequenceBoard(game).choices.front().bounds.top, back.bounds.top);
        EXPECT_THAT(game.heard(), IsEmpty());
    }

    // It is the choice that must reach the gap, not the finger.
    game.drag(choice.bounds.centre(), ownGap, stepLength);
    game.wait(200ms);
    EXPECT_EQ(SequenceBoard(game).gaps().size(), 3U);

    hold(game, choice.bounds.centre(), ownGap);
    // A cancelled touch still drops the choice into a gap it has reached, just as a release would.
    game.touch(TouchPhase::cancelled, ownGap);
    game.wait(200ms);
    EXPECT_EQ(SequenceBoard(game).gaps().size(), 2U);
    // Three numbers in all, the placed one and the two choices left, so the choice was moved into
    // the row and not copied.
    EXPECT_EQ(writtenNumbers(game).size(), 3U);
}

TEST(WhatsMissing, TheCompleteRowHopsUpIntoItsColoursAndIsCountedBeforeTheStar) {
    GameHarness game;
    const SequenceBoard board = begin(game);
    EXPECT_EQ(writtenNumbers(game).front().tint, onWhite);
    EXPECT_EQ(game.findAll("sequence*").front().node->brightness, 1);

    hold(game, board.choice(3), board.row[2].at);
    const Millis dropped = game.now();
    game.touch(TouchPhase::ended, board.row[2].at);
    game.wait(1400ms);
    // By 1400 ms the hop is over and the count, due at 1610 ms, has not begun. The items have lost
    // their white and the numbers have taken the tint of the choices.
    ASSERT_EQ(game.findAll("sequence*").size(), 3U);
    for (const Shown& item : game.findAll("sequence*")) {
        EXPECT_NEAR(item.centre().y, halfH - 20, 0.01);
        EXPECT_EQ(item.node->brightness, 0);
    }
    for (const WrittenNumber& number : writtenNumbers(game)) {
        EXPECT_EQ(number.tint, board.choices.front().tint);
    }

    game.wait(2500ms);
    EXPECT_EQ(savedRecord(game).meterFillOf(Game::whatsMissing), 25);
    // The numbers come 600 ms apart and the clapping a second after the last. The meter has been
    // raised by 3900 ms.
    EXPECT_TRUE(heardOnCue(game, dropped,
                           {{0ms, "good|great|alright|yep"},
                            {1610ms, "one"},
                            {2210ms, "two"},
                            {2810ms, "threeX"},
                            {3810ms, "clapping"}}));
}

TEST(WhatsMissing, LeavingDuringTheCountEarnsNoStar) {
    GameHarness game;
    begin(game);
    Player(game, Game::whatsMissing).answer(Answer::right);
    // Late enough for the whole count to be said, but just before the clapping that is due at 3810
    // ms. The five seconds after leaving show that the star does not come later either.
    game.wait(3700ms);
    game.tap("gameBackButton.png");
    game.wait(5s);
    EXPECT_EQ(game.state(), ScreenState::select);
    EXPECT_EQ(savedRecord(game).meterFillOf(Game::whatsMissing), 0);
}

} // namespace
} // namespace pemberlin
