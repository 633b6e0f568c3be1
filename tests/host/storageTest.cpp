// Files: whole or not at all, and never outside their folder.
#include "support/testing.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace pemberlin {
namespace {

struct Files : testing::Test {
    // Declared first, because the two members below build their paths from it.
    TemporaryFolder home;
    // Does not exist at first, so the storage has to make the whole chain of folders when it
    // writes.
    std::string documents = home.path() + "/not/made/yet";
    FolderStorage storage{home.path() + "/resources", documents, Durability::flushed};
};

TEST_F(Files, KillingTheProcessWhileItSavesLeavesTheOldOrTheNewContent) {
    // They differ in length as well as in letters, so neither a cut-off file nor a mixture can
    // pass for one of them.
    const std::array<std::string, 2> versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    // Both must be in place before the first kill, since a missing file equals neither version.
    ASSERT_TRUE(storage.write("record", versions[0]) && storage.setCloudValue("record", versions[0]));
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (std::size_t save = round;; ++save) { // until it is killed
                storage.write("record", versions.at(save % 2));
                storage.setCloudValue("record", versions.at(save % 2));
            }
        }
        // The wait varies, so that the kills fall at different moments of a save.
        std::this_thread::sleep_for(Millis(15 * random.real()));
        kill(saver, SIGKILL);
        // Waits until the process is really gone, so that nothing is written while the files are
        // read.
        waitpid(saver, nullptr, 0);
        for (const auto& content :
             {storage.read(Folder::documents, "record"), storage.cloudValue("record")}) {
            ASSERT_TRUE(content == versions[0] || content == versions[1]) << "round " << round;
        }
    }
    // Forty kills must not leave forty unfinished files behind.
    const std::filesystem::directory_iterator litter(documents);
    EXPECT_LE(std::distance(begin(litter), end(litter)), 3);
}

TEST_F(Files, AFullDiskLeavesTheOldContent) {
    storage.write("record", "old");
    const auto saveOnAFullDisk = [this] {
        const rlimit tiny{100, 100};
        // Otherwise the signal for passing the limit would end the process before the write could
        // report its failure.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        // Exit code 0 means that the write admitted its failure. The limit stays in the child
        // process that EXPECT_EXIT starts.
        _exit(storage.write("record", std::string(1000, 'x')) ? 1 : 0);
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(storage.read(Folder::documents, "record"), "old");
}

TEST_F(Files, NoNameLeadsOutOfTheFolderOrIntoTheCloudStore) {
    // Lies one folder above documents, just where "../secret" would lead.
    FolderStorage("", home.path() + "/not/made", Durability::cached).write("secret", "kept");
    storage.write("mine", "mine");
    storage.setCloudValue("key", "value");
    for (const std::string& name :
         {std::string("../secret"), std::string("../yet/../secret"), std::string(".cloud/key"),
          home.path() + "/not/made/secret", std::string("mine\0x", 6), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(storage.read(Folder::documents, name), std::nullopt);
        EXPECT_FALSE(storage.write(name, "x"));
        // Both directions count: out of the folder and into it.
        EXPECT_FALSE(storage.rename("mine", name));
        EXPECT_FALSE(storage.rename(name, "stolen"));
        EXPECT_FALSE(storage.setCloudValue(name, "x"));
    }
}

} // namespace
} // namespace pemberlin
