// From the first start to the last toy, by Play and continue alone.
#include "player/course.h"
#include "player/homeScreen.h"
#include "player/records.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

class WholeCourse : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(, WholeCourse, testing::ValuesIn(layoutDevices),
                         [](const auto& device) { return device.param; });

TEST_P(WholeCourse, LeadsThroughEveryLessonInOrderToEveryToyAcrossRestarts) {
    GameHarness game({.device = GetParam()});
    const auto restart = [&game] {
        EXPECT_THAT(game.missing(), IsEmpty());
        game.restart();
    };

    int lessonsWon = 0;
    const std::vector<Game> won = playCourse(game, [&] {
        ++lessonsWon;
        EXPECT_EQ(toysEarned(savedRecord(game)), lessonsWon + 1) << "the balloon, and a new toy each lesson";
        if (lessonsWon % 4 == 0) {
            restart();
        } else if (lessonsWon % 10 == 1 && lessonsWon < lessonOrderLength) { // in the middle of a lesson
            const Game level = startNextLesson(game);
            Player(game, level).winTurn();
            restart();
            startLesson(game, level);
            game.waitForInput();
            EXPECT_EQ(starsShown(game), 1);
            restart();
        }
    });

    std::string numbers;
    for (const Game level : won) {
        numbers += std::to_string(numberOf(level));
    }
    EXPECT_EQ(numbers, "219835172489236548716495637"
                       "21983517"); // and round again, for the toys that belong to no game
    const SavedData saved = savedRecord(game);
    EXPECT_EQ(toysEarned(saved), 36);
    EXPECT_THAT(saved.gameProgress, testing::Each(testing::Field(&GameProgressEntry::progress, 100)));
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace pemberlin
