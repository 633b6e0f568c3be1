/*
 * Checks a counting game in which the player bursts the container that holds the number asked for.
 * The rule tests call drawCounts() alone over 200 seeds and hold its numbers against what each
 * stage and turn allows. The others play real lessons in a GameHarness, where the saved stars
 * decide which turn comes first. For cues, the time is noted right before the touch or just after
 * the start, the game runs on, and the sounds are then compared with that moment.
 */
#include "core/screenMetrics.h"
#include "minigames/bubblePop/rules.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"
#include "support/timeline.h"

#include <algorithm>
#include <map>
#include <set>

namespace pemberlin {
namespace {

using bubblePop::drawCounts;
using testing::UnorderedElementsAre;

// Which words are heard depends on the kind of container and on the phrasing drawn, so the tests
// match any of them.
constexpr const char* leadIns =
    "whichBubbleHas|whichBalloonHas|whichCloudHas|popTheBubbleWith|popTheBalloonWith|popTheCloudWith";
constexpr const char* itemWords = "stars|blocks|hearts|yarnBalls|beachBalls";
constexpr Point thoughtBubble{halfW - 135, halfH - 104};

/// The middle of the container that holds so many items, once it has flown in.
Point containerHolding(const Harness& game, int count) {
    // If no container has the count, the failure is noted and the origin returned, so the end of
    // the list is not read.
    const std::vector<ContainerShown> containers = containersShown(game);
    const auto found = std::ranges::find(containers, count, &ContainerShown::count);
    EXPECT_NE(found, containers.end()) << "no container holds " << count;
    return found != containers.end() ? found->centre : Point{};
}

// Draws every turn of the first three stages for each seed. The checks inside the loop hold for a
// single draw. The one at the end looks at all the seeds together, to see that each answer that is
// allowed does come up.
TEST(BubblePopRules, ClimbTheLadderWithADifferentCountInEveryContainer) {
    // What one turn may look like: how many containers there are, which counts may be asked for,
    // and which counts may be in the containers.
    struct Rung {
        std::size_t containers;
        Range answers;
        Range counts;
    };
    // One list for each stage and one entry for each turn. In the third turn of the first stage,
    // {2, {3}, {1, 3}} means two containers, of which one holds the three that is asked for and
    // the other one or two.
    const std::array<std::vector<Rung>, 3> ladders{{
        {{1, {1}, {1}}, {2, {2}, {1, 2}}, {2, {3}, {1, 3}}, {3, {1, 2}, {1, 3}}, {3, {1, 2}, {1, 3}}},
        {{2, {4}, {1, 4}},
         {3, {1, 3}, {1, 3}},
         {2, {5}, {2, 5}},
         {2, {6}, {1, 6}},
         {3, {1, 5}, {1, 5}},
         {3, {1, 5}, {1, 5}}},
        {{2, {7}, {2, 7}},
         {2, {8}, {2, 8}},
         {4, {1, 5}, {1, 5}},
         {2, {9}, {3, 9}},
         {2, {10}, {3, 10}},
         {3, {6, 10}, {4, 10}},
         {3, {6, 10}, {4, 10}}},
    }};
    std::map<std::pair<std::size_t, int>, std::set<int>> answersSeen;
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        // One history is handed through all the stages of a seed, and drawCounts() changes it. At
        // the end it holds two counts of six or more, which fits the last two turns, whose answers
        // lie between 6 and 10.
        std::vector<int> history;
        for (std::size_t stage = 0; stage < ladders.size(); ++stage) {
            for (int turn = 1; const Rung& rung : ladders.at(stage)) {
                SCOPED_TRACE(testing::Message() << "stage " << stage << ", turn " << turn);
                const std::vector<int> counts = drawCounts(random, allStages.at(stage), turn, history);
                // A count that came twice would be held once in the set and make it too small.
                ASSERT_EQ(std::set(counts.begin(), counts.end()).size(), rung.containers);
                ASSERT_TRUE(
                    std::ranges::all_of(counts, [&](int count) { return rung.counts.contains(count); }));
                // The first count drawn is the one asked for. The turn goes up here, as the last
                // use in the loop.
                answersSeen[{stage, turn++}].insert(counts.front());
            }
        }
        EXPECT_THAT(history, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ge(6))));
    }
    // A set is sorted, so its first and last elements are the smallest and the greatest answer. If
    // both lie in the range and there are as many answers as the range has numbers, each of them
    // came up. For 6 to 10 that takes five different answers.
    for (const auto& [rung, answers] : answersSeen) {
        const Range expected = ladders.at(rung.first).at(rung.second - 1).answers;
        EXPECT_EQ(std::ssize(answers), expected.size());
        EXPECT_TRUE(expected.contains(*answers.begin()) && expected.contains(*answers.rbegin()));
    }
}

// Ten turns must ask for ten different numbers. The check for neighbours leaves out 1 and 10,
// which have a neighbour on one side only. With four containers, a 10 stands with the three counts
// below it.
TEST(BubblePopRules, SetTheAnswerAmongItsNeighboursAtTheLastStage) {
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        std::vector<int> history;
        std::set<int> answers;
        for (int turn = 1; turn <= 10; ++turn) {
            const std::vector<int> counts = drawCounts(random, ProgressStage::stage100, turn, history);
            const int answer = *answers.insert(counts.front()).first;
            if (counts.size() == 3 && answer > 1 && answer < 10) {
                ASSERT_THAT(counts, UnorderedElementsAre(answer - 1, answer, answer + 1));
            } else if (counts.size() == 4 && answer == 10) {
                ASSERT_THAT(counts, UnorderedElementsAre(7, 8, 9, 10));
            }
        }
        EXPECT_EQ(answers.size(), 10U);
    }
}

// Two saved stars make this the third turn, which asks for three. A wrong container brings one
// sound and leaves the turn open. After the right one the items are counted 700ms apart, from 1100
// to 2500ms, then named, and the clapping follows at 4220ms.
TEST(BubblePop, AsksAndCountsOutOnCueAndForgivesAWrongContainer) {
    GameHarness game({.savedData = Record{.stars = 2}});
    startLesson(game, Game::bubblePop);
    const Millis begun = game.now();
    game.wait(4s);
    EXPECT_TRUE(heardOnCue(game, begun,
                           {{0ms, "bubbles|balloon|wind2"},
                            {900ms, leadIns, 16},
                            {2100ms, "threeX", 17},
                            {3000ms, itemWords, 18}}));

    Player player(game, Game::bubblePop);
    game.forgetEvents();
    player.answer(Answer::wrong);
    game.wait(1s);
    EXPECT_THAT(game.heard(), ElementsAre("incorrect"));

    const Millis touch = game.now();
    player.answer(Answer::right);
    // Stops between the naming at 3200ms and the clapping at 4220ms, when all three items have
    // been counted and the back button must still work. The further second takes in the clapping.
    game.wait(3500ms);
    EXPECT_TRUE(game.buttonsActive()) << "the back button works until the star";
    EXPECT_EQ(itemsShown(game).size(), 3U);
    EXPECT_THAT(writtenNumbers(game), testing::SizeIs(3));
    game.wait(1s);
    EXPECT_TRUE(heardOnCue(game, touch,
                           {{0ms, "pop1|pop2|pop3|balloonPop|poof"},
                            {300ms, "corner"},
                            {1100ms, "one"},
                            {1800ms, "two"},
                            {2500ms, "threeX"},
                            {3200ms, itemWords},
                            {4220ms, "clapping"}}));
}

// Each kind of container has its own opening sound, and the three may come in any order. Other
// sounds in between do not matter.
TEST(BubblePop, ShowsAllThreeContainersInAnyThreeTurns) {
    GameHarness game;
    startLesson(game, Game::bubblePop);
    for (int turn = 1; turn <= 3; ++turn) {
        Player(game, Game::bubblePop).winTurn();
    }
    EXPECT_THAT(game.heard(), testing::IsSupersetOf({"bubbles", "balloon", "wind2"}));
}

TEST(BubblePop, BurstsACloudBetweenTheSkyAndTheScenery) {
    GameHarness game;
    startLesson(game, Game::bubblePop);
    Player player(game, Game::bubblePop);
    // The kind of container changes from turn to turn, so the lesson is played on until it brings
    // clouds.
    player.playUntil([&] { return game.shows("popCloud.png"); });
    player.answer(Answer::right);
    game.wait(250ms);

    const std::vector<Shown> scene = game.scene();
    // A picture's place in the scene is its place in the drawing order, from back to front. Sorted
    // places therefore mean that the sky lies behind the items, these behind the bursting cloud,
    // and the cloud behind the scenery.
    const auto depthOf = [&](const Shown& shown) {
        return std::ranges::find(scene, shown.node, &Shown::node) - scene.begin();
    };
    const std::array backToFront{depthOf(game.find("bgSky.png")), depthOf(itemsShown(game).at(0)),
                                 depthOf(game.find("popCloud.png")), depthOf(game.find("bgWide.png"))};
    EXPECT_TRUE(std::ranges::is_sorted(backToFront)) << game.screenAsText();
}

// The meter is gone once all the toys are owned. On a tablet the counted item then stands 7
// higher, at 165 and not 172. On the two phones its place is the same with and without the meter.
TEST(BubblePop, CountsOutWhereTheMeterLeavesRoomButForOnTablets) {
    struct Case {
        const char* device;
        bool hasAllToys;
        Point counted; ///< the one item of the first turn
    };
    for (const Case& lesson :
         {Case{"tablet", false, {342, 172}}, Case{"tablet", true, {342, 165}},
          Case{"phone960", false, {340.44, 196.04}}, Case{"phone960", true, {340.44, 196.04}},
          Case{"phone", false, {369.9, 203.4}}, Case{"phone", true, {369.9, 203.4}}}) {
        SCOPED_TRACE(testing::Message()
                     << lesson.device << (lesson.hasAllToys ? " without" : " with") << " a meter");
        GameHarness game({.device = lesson.device, .savedData = Record{.hasAllToys = lesson.hasAllToys}});
        startLesson(game, Game::bubblePop);
        Player(game, Game::bubblePop).answer(Answer::right);
        game.wait(2s);
        ASSERT_EQ(writtenNumbers(game).size(), 1U);
        EXPECT_TRUE(isNear(itemsShown(game).at(0).centre(), lesson.counted));
    }
}

TEST(BubblePop, SaysTheNumberAloneAtATouchOnTheThoughtBubbleAndThenAsksWhatItCutOff) {
    GameHarness game;
    startLesson(game, Game::bubblePop);
    // The question began at 900ms and its number is due at 2100ms, so the touch at 1800ms falls
    // between the two and cuts it off. It is then asked again from the start, with the same 1200ms
    // from its first words to the number.
    game.wait(1800ms);
    game.forgetEvents();
    const Millis touched = game.now();
    game.tap(thoughtBubble);
    game.wait(5s);
    EXPECT_THAT(game.heard(), ElementsAre("one", testing::MatchesRegex(leadIns), "one", testing::_));
    EXPECT_TRUE(heardOnCue(game, touched, {{0ms, "one"}, {460ms, leadIns, 16}, {1660ms, "one", 17}}));

    game.forgetEvents();
    game.tap(thoughtBubble);
    game.wait(5s);
    EXPECT_THAT(game.heard(), ElementsAre("one")) << "a question that was heard is not asked again";
}

// The touch comes at 750ms, before the question at 900ms. A wrong container delays the question,
// which is then asked in full from 500ms after the touch. A right one makes it needless, so none
// of its opening words may be heard.
TEST(BubblePop, AsksAgainAfterAWrongContainerTouchedBeforeTheQuestionButTakesARightOne) {
    for (const Answer answer : {Answer::wrong, Answer::right}) {
        SCOPED_TRACE(answer == Answer::right ? "right" : "wrong");
        GameHarness game({.savedData = Record{.stars = 1}}); // containers of one and two, two asked for
        startLesson(game, Game::bubblePop);
        game.wait(750ms);
        game.forgetEvents();
        const Millis touched = game.now();
        game.tap(containerHolding(game, answer == Answer::right ? 2 : 1));
        game.wait(5s);

        if (answer == Answer::wrong) {
            EXPECT_THAT(game.heard(), ElementsAre("incorrect", testing::MatchesRegex(leadIns), "two",
                                                  testing::MatchesRegex(itemWords)));
            EXPECT_TRUE(
                heardOnCue(game, touched, {{0ms, "incorrect"}, {500ms, leadIns, 16}, {1700ms, "two", 17}}));
        } else {
            EXPECT_THAT(game.heard(), testing::IsSupersetOf({"corner", "one", "two", "clapping"}));
            EXPECT_THAT(game.heard(), Not(Contains(testing::MatchesRegex(leadIns))));
        }
    }
}

// The squash ends by giving input back, which must not happen once the lesson is being left. The
// wait ends at 1400ms because the menu itself opens input again at about 1450ms.
TEST(BubblePop, DoesNotReopenInputWhenItIsLeftDuringAWrongContainersSquash) {
    GameHarness game({.savedData = Record{.stars = 1}});
    startLesson(game, Game::bubblePop);
    Player(game, Game::bubblePop).answer(Answer::wrong);
    game.tap("gameBackButton.png");
    EXPECT_FALSE(game.waitUntil([&] { return game.buttonsActive(); }, 1400ms));
}

} // namespace
} // namespace pemberlin
