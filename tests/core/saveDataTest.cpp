// The saved record: what survives a round trip, and what becomes of a damaged or odd one.
#include "core/saveData.h"
#include "core/json.h"
#include "player/homeScreen.h"
#include "player/player.h"
#include "player/records.h"
#include "support/testing.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace pemberlin {
namespace {

// Starts an engine whose device holds the given saved text and loads it with a SaveData of its
// own, so a test sees the record without a running game. inFile picks the device and the place
// together: a file on the tablet, a cloud value on the appletv.
struct Reader : EngineHarness {
    explicit Reader(std::string text, bool inFile = true, std::string resources = {})
        : EngineHarness({.device = inFile ? "tablet" : "appletv",
                         .savedData = std::move(text),
                         .resources = std::move(resources)}),
          saveData(storage, inFile, Console(platform())) {
        saveData.load();
    }

    // Saves before it reads, so the result is the text that was really written and not the one the
    // test began with.
    Json saved() {
        saveData.save();
        return Json::parse(savedText());
    }

    // Must stay above saveData: members are initialised in the order of declaration, and the
    // constructor passes storage to saveData.
    Storage& storage = platform().storage;
    SaveData saveData;
    // Refers into saveData, so it shows the new values after each further load, and a change made
    // through it goes into the next save.
    SavedData& data = saveData.savedData;
};

TEST(SavedRecord, FieldsThatTheGameDoesNotKnowSurviveAtEveryDepth) {
    // The unknown fields sit at the top level, inside a game's entry and inside a gift. The list
    // also has ten entries, one more than there are games.
    Reader record(
        R"({"later": [1, {"a": null}], "gameProgress": [{"progress": 33, "best": 7}, 0, 0, 0, 0, 0, 0,
                      0, 0, {"progress": 66}], "gifts": {"kite": {"unlocked": true, "day": 3}}})");
    record.data.progressOf(Game::letsCount).progress = 66;
    const Json saved = record.saved();
    EXPECT_EQ(encode(saved["later"]), R"([1,{"a":null}])");
    // The text written has its keys in alphabetical order, so "best" comes first here although the
    // input has it second. Only the progress has changed, from 33 to 66.
    EXPECT_EQ(encode(saved["gameProgress"][0]), R"({"best":7,"progress":66})");
    EXPECT_EQ(encode(saved["gameProgress"][9]), R"({"progress":66})");
    EXPECT_EQ(encode(saved["gifts"]["kite"]), R"({"day":3,"unlocked":true})");
}

TEST(SavedRecord, MeterFillsReadBackExactly) {
    Reader record("");
    for (int pieces = 3; pieces <= 12; ++pieces) {
        // Most of these sums have no short decimal form: 3 pieces give 66.666 and so on. The
        // comparison below is exact, so the saved text must carry enough digits to give back the
        // same double.
        const double fill = record.data.meterFillOf(Game::tallyUp) = 100.0 / pieces + 100.0 / pieces;
        record.saveData.save();
        record.saveData.load();
        EXPECT_EQ(record.data.meterFillOf(Game::tallyUp), fill);
    }
}

TEST(SavedRecord, KillingTheGameWhileItSavesOverAndOverLeavesARecordThatReads) {
    Reader record("");
    // The child may be killed before its first save is done, so a whole record must be there
    // beforehand. The empty text that the Reader began with would not count as progress.
    record.saveData.save();
    Random random(3);
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child must not leave this block, or it would go on through the rest of the test as a
        // second process.
        if (saver == 0) {
            for (int piece = 0;; ++piece) { // until it is killed
                // The fill runs through six values, so the text differs from save to save: piece 8
                // gives 2 * 100 / 6, or 33.33.
                record.data.meterFillOf(Game::tallyUp) = piece % 6 * 100.0 / 6;
                record.saveData.save();
            }
        }
        // The wait varies from round to round, so that the kill lands at different points of a
        // save.
        std::this_thread::sleep_for(Millis(5 * random.real()));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. Waiting for
        // it then makes sure that it no longer writes while the parent loads.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        record.saveData.load();
        ASSERT_TRUE(record.saveData.hadProgress()) << "round " << round;
        // A half-written record would have been set aside under this name by the load above.
        ASSERT_FALSE(record.storage.exists(Folder::documents, "savedData.damaged.txt"));
    }
}

TEST(SavedRecord, ADamagedTextIsSetAsideAndPlayStartsFromTheDefaults) {
    // "[]" and "null" are valid JSON but no objects, and 1e999 is too large for a double. The
    // string of raw bytes needs its length of 3, since it begins with a zero byte that would
    // otherwise end it at once.
    const std::vector<std::string> damaged{"",
                                           R"({"enableMusic": fal)",
                                           "[]",
                                           "null",
                                           std::string("\0\xff\xfe", 3),
                                           R"({"a": 1e999})",
                                           R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') +
                                               "}"};
    Reader record("");
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        record.storage.write("savedData.txt", damaged[i]);
        record.saveData.load();
        EXPECT_EQ(record.data.enableMusic, true) << i;
        EXPECT_FALSE(record.saveData.hadProgress());
        // The first text set aside has no number and the second gets a 2: i = 0 gives
        // savedData.damaged.txt, i = 1 gives savedData.damaged2.txt. The earlier ones must stay,
        // or the numbers would not go up.
        const std::string aside = "savedData.damaged" + (i > 0 ? std::to_string(i + 1) : "") + ".txt";
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on a failure, and
        // the last is over 100,000 characters long.
        EXPECT_TRUE(record.storage.read(Folder::documents, aside) == damaged[i]) << i;
        EXPECT_EQ(record.saved()["gameProgress"].size(), 9);
    }
}

TEST(SavedRecord, AFieldOfTheWrongTypeIsAbsentAndOneOutOfRangeIsTheNearestValid) {
    // Numbers are clamped: 1e300 becomes 27, the highest lesson index, -4 becomes mode 1, and the
    // fills -1 and 250 become 0 and 100. A gift that is no object, or whose "unlocked" is a
    // string, is not earned. The null for cat2 counts as absent, which leaves that game switched
    // on.
    Reader record(R"({"gameProgressCurrent": 1e300, "game2CurMode": -4, "gameMeterProgress": [-1, 250, "x"],
                      "gifts": {"top": 1, "yarn": {"unlocked": "true"}}, "cat1": false, "cat2": null})");
    const SavedData& data = record.data;
    EXPECT_EQ(data.gameProgressCurrent, 27);
    EXPECT_EQ(data.game2CurMode, 1);
    EXPECT_THAT(data.gameMeterProgress, ElementsAre(0, 100, 0));
    EXPECT_FALSE(data.hasEarned("top") || data.hasEarned("yarn"));
    EXPECT_FALSE(data.isSwitchedOn(Game::letsCount));
    EXPECT_TRUE(data.isSwitchedOn(Game::pickEmUp));
}

// The stages are 0, 33, 66 and 100. 16.5 and 49.5 lie exactly halfway and go down to 0 and 33,
// while 50 is 16 away from 66 and 17 from 33, so it goes up. A string or a bare number in place of
// an entry gives stage 0.
TEST(SavedRecord, AProgressThatIsNoStageIsTheNearestStageAndTheLowerOfTwoAsNear) {
    // By game, from game 1; the last game has no entry at all.
    const std::vector<std::pair<std::string, int>> entries{
        {R"({"progress": -5})", 0},   {R"({"progress": 16.5})", 0},
        {R"({"progress": 34})", 33},  {R"({"progress": 49.5})", 33},
        {R"({"progress": 50})", 66},  {R"({"progress": 83.5})", 100},
        {R"({"progress": "66"})", 0}, {"7", 0}};
    std::string list;
    for (const auto& [entry, stage] : entries) {
        list += (list.empty() ? "" : ", ") + entry;
    }
    Reader record(R"({"gameProgress": [)" + list + "]}");
    const Json saved = record.saved();
    for (std::size_t i = 0; i < gameCount; ++i) {
        const int stage = i < entries.size() ? entries[i].second : 0;
        EXPECT_EQ(static_cast<int>(record.data.stageOf(static_cast<Game>(i + 1))), stage) << i;
        // The save writes the stage in place of the odd value, and gives an entry even to the last
        // game, which had none.
        EXPECT_EQ(saved["gameProgress"][i]["progress"], stage) << i;
    }
}

TEST(SavedRecord, AParentsSwitchThatIsNoBooleanIsTheDefaultRecordsAndAnAbsentOneStaysAbsent) {
    const TemporaryFolder resources;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the Reader loads it.
    std::ofstream(resources.path() + "/parentsDefaults.txt")
        << R"({"enableMusic": false, "enableSounds": true, "enablePromo": true})";
    Reader record(R"({"enableMusic": "yes", "enableSounds": 0})", true, resources.path());
    EXPECT_EQ(record.data.enableMusic, false);
    EXPECT_EQ(record.data.enableSounds, true);
    // The default record has true for this one, but a default replaces only a value of the wrong
    // type. A missing switch stays missing, which is a state of its own.
    EXPECT_EQ(record.data.enablePromo, std::nullopt);
    EXPECT_EQ(record.saved()["enableSounds"], true);
}

TEST(SavedRecord, InTheCloudItLeavesNoFileAndKeepsEachDamagedRecordAside) {
    Reader record("{oops", false);
    record.saveData.load(); // as after a start that ended before it saved: the same text is not kept twice
    record.data.enableSounds = false;
    EXPECT_EQ(record.saved()["enableSounds"], false);
    // The save above has replaced the first damaged text, so this is a second, different one and
    // must get a number of its own.
    record.storage.setCloudValue("savedData", "[2]");
    record.saveData.load();
    EXPECT_EQ(record.storage.cloudValue("savedData.damaged"), "{oops");
    EXPECT_EQ(record.storage.cloudValue("savedData.damaged2"), "[2]");
    // Three loads met damaged text, but two of them met the same one, so there is no third copy.
    EXPECT_EQ(record.storage.cloudValue("savedData.damaged3"), std::nullopt);
    EXPECT_FALSE(record.storage.exists(Folder::documents, "savedData.txt"));
}

/// How much of the bar under a tile is filled, from 0 to 1.
double barFillUnder(const Harness& game, std::string_view tile) {
    const Point at = game.find(tile).centre();
    std::vector<Shown> bars = game.findAll("penguinMeterFill.png");
    // Sorted by horizontal distance from the tile, so the first bar is the one under it.
    std::ranges::sort(bars, std::less{}, [&](const Shown& bar) { return std::abs(bar.centre().x - at.x); });
    // The mask slides along a bar 136 wide: at 0 the bar is full, at -136 empty, and at -46.24 it
    // is filled to 0.66.
    return 1 + bars.at(0).node->parent()->maskX / 136;
}

TEST(SavedRecord, AStageThatIsNoneAndAMusicSwitchThatIsNoBooleanPlayAsTheNearestStageWithMusic) {
    // With the sounds switched off, a music switch taken as absent would silence the game.
    const Json more{
        {"enableMusic", "yes"}, {"enableSounds", false}, {"gameMeterProgress", Json::array({500.0 / 6})}};
    // Stage 50 is read as 66, whose meter has six pieces. The fill of 500 / 6 is five of them, so
    // a single turn is left to win.
    GameHarness game({.savedData = Record{.stages = {50}, .more = more.dump()}});
    // Gives 0 for a channel that plays silently and also for one that plays nothing.
    const auto volumeOf = [&](int channel) {
        const auto playing = game.channels();
        return playing.contains(channel) ? playing.at(channel).volume : 0;
    };
    waitForStrip(game);
    EXPECT_EQ(volumeOf(1), 1) << "the menu music";
    goToCard(game, Character::cat);
    EXPECT_NEAR(barFillUnder(game, "game1.png"), 0.66, 0.001);
    EXPECT_NEAR(barFillUnder(game, "game4.png"), 0, 0.001);

    startLesson(game, Game::letsCount);
    game.wait(1500ms);
    EXPECT_EQ(game.findAll("meterSquare.png").size(), 6);
    EXPECT_EQ(starsShown(game), 5);
    EXPECT_EQ(itemsShown(game).size(), 10) << "the sixth turn of the stage";
    EXPECT_EQ(volumeOf(3), 1) << "the game music";
    EXPECT_EQ(volumeOf(16), 0) << "the prompt, a sound";

    Player(game, Game::letsCount).winLesson();
    const SavedData after = savedRecord(game);
    EXPECT_TRUE(after.hasEarned("top")) << "the prize of the stage";
    EXPECT_EQ(after.progressOf(Game::letsCount).progress, 100);
}

TEST(SavedRecord, OnATvBoxASecondDamagedRecordIsKeptBesideTheFirst) {
    GameHarness game({.device = "appletv", .savedData = "{oops"});
    game.waitForInput();
    // Put in the cloud between two runs, so that the restart finds a damaged record while the
    // first is already set aside.
    game.platform().storage.setCloudValue("savedData", "[2]");
    game.restart();
    game.waitForInput();
    const Storage& storage = game.platform().storage;
    EXPECT_EQ(storage.cloudValue("savedData.damaged"), "{oops");
    EXPECT_EQ(storage.cloudValue("savedData.damaged2"), "[2]");
    EXPECT_THAT(game.savedText(), testing::HasSubstr("gameProgress"));
}

} // namespace
} // namespace pemberlin
