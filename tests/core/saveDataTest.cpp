// The saved record: what survives a round trip, and what becomes of a damaged or odd one.
#include "core/saveData.h"
#include "core/json.h"
#include "support/testing.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace pemberlin {
namespace {

struct Record : EngineHarness {
    explicit Record(std::string text, bool inFile = true)
        : EngineHarness({.device = inFile ? "tablet" : "appletv", .savedData = std::move(text)}),
          saveData(storage, inFile, Console(platform())) {
        saveData.load();
    }

    Json saved() {
        saveData.save();
        return Json::parse(savedText());
    }

    Storage& storage = platform().storage;
    SaveData saveData;
    SavedData& data = saveData.savedData;
};

TEST(SavedRecord, FieldsThatTheGameDoesNotKnowSurviveAtEveryDepth) {
    Record record(
        R"({"later": [1, {"a": null}], "gameProgress": [{"progress": 33, "best": 7}, 0, 0, 0, 0, 0, 0,
                      0, 0, {"progress": 66}], "gifts": {"kite": {"unlocked": true, "day": 3}}})");
    record.data.progressOf(Game::letsCount).progress = 66;
    const Json saved = record.saved();
    EXPECT_EQ(encode(saved["later"]), R"([1,{"a":null}])");
    EXPECT_EQ(encode(saved["gameProgress"][0]), R"({"best":7,"progress":66})");
    EXPECT_EQ(encode(saved["gameProgress"][9]), R"({"progress":66})");
    EXPECT_EQ(encode(saved["gifts"]["kite"]), R"({"day":3,"unlocked":true})");
}

TEST(SavedRecord, MeterFillsReadBackExactly) {
    Record record("");
    for (int pieces = 3; pieces <= 12; ++pieces) {
        const double fill = record.data.meterFillOf(Game::tallyUp) = 100.0 / pieces + 100.0 / pieces;
        record.saveData.save();
        record.saveData.load();
        EXPECT_EQ(record.data.meterFillOf(Game::tallyUp), fill);
    }
}

TEST(SavedRecord, KillingTheGameWhileItSavesOverAndOverLeavesARecordThatReads) {
    Record record("");
    record.saveData.save();
    Random random(3);
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int piece = 0;; ++piece) { // until it is killed
                record.data.meterFillOf(Game::tallyUp) = piece % 6 * 100.0 / 6;
                record.saveData.save();
            }
        }
        std::this_thread::sleep_for(Millis(5 * random.real()));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        record.saveData.load();
        ASSERT_TRUE(record.saveData.hadProgress()) << "round " << round;
        ASSERT_FALSE(record.storage.exists(Folder::documents, "savedData.damaged.txt"));
    }
}

TEST(SavedRecord, ADamagedTextIsSetAsideAndPlayStartsFromTheDefaults) {
    const std::vector<std::string> damaged{"",
                                           R"({"enableMusic": fal)",
                                           "[]",
                                           "null",
                                           std::string("\0\xff\xfe", 3),
                                           R"({"a": 1e999})",
                                           R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') +
                                               "}"};
    Record record("");
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        record.storage.write("savedData.txt", damaged[i]);
        record.saveData.load();
        EXPECT_EQ(record.data.enableMusic, true) << i;
        EXPECT_FALSE(record.saveData.hadProgress());
        const std::string aside = "savedData.damaged" + (i > 0 ? std::to_string(i + 1) : "") + ".txt";
        EXPECT_TRUE(record.storage.read(Folder::documents, aside) == damaged[i]) << i;
        EXPECT_EQ(record.saved()["gameProgress"].size(), 9);
    }
}

TEST(SavedRecord, AFieldOfTheWrongTypeIsAbsentAndOneOutOfRangeIsTheNearestValid) {
    Record record(R"({"enableMusic": "yes", "gameProgress": [7, {"progress": "x"}, {"progress": 50}],
                      "gameProgressCurrent": 1e300, "game2CurMode": -4, "gameMeterProgress": [-1, 250, "x"],
                      "gifts": {"top": 1, "yarn": {"unlocked": "true"}}, "cat1": false, "cat2": null})");
    const SavedData& data = record.data;
    EXPECT_EQ(data.enableMusic, std::nullopt);
    EXPECT_EQ(data.stageOf(Game::letsCount), ProgressStage::stage0);
    EXPECT_EQ(data.stageOf(Game::findTheNumber), ProgressStage::stage0);
    EXPECT_EQ(data.stageOf(Game::bubblePop), ProgressStage::stage100);
    EXPECT_EQ(data.gameProgressCurrent, 27);
    EXPECT_EQ(data.game2CurMode, 1);
    EXPECT_THAT(data.gameMeterProgress, ElementsAre(0, 100, 0));
    EXPECT_FALSE(data.hasEarned("top") || data.hasEarned("yarn"));
    EXPECT_FALSE(data.isSwitchedOn(Game::letsCount));
    EXPECT_TRUE(data.isSwitchedOn(Game::pickEmUp));
    EXPECT_EQ(record.saved()["gameProgress"][8]["progress"], 0);
}

TEST(SavedRecord, InTheCloudItLeavesNoFileAndDamageIsSetAsideThere) {
    Record record("{oops", false);
    record.data.enableSounds = false;
    EXPECT_EQ(record.saved()["enableSounds"], false);
    EXPECT_EQ(record.storage.cloudValue("savedData.damaged"), "{oops");
    EXPECT_FALSE(record.storage.exists(Folder::documents, "savedData.txt"));
}

} // namespace
} // namespace pemberlin
