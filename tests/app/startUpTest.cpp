// Start-up, from the logo to the title card.
#include "host/deviceProfiles.h"
#include "support/testing.h"

#include <set>

namespace pemberlin {
namespace {

TEST(Logo, FadesInStandsAndFadesOutWithTheInputShut) {
    GameHarness game;
    EXPECT_FALSE(game.shows("logoSun*"));

    game.wait(400ms);
    EXPECT_NEAR(game.find("logoSun1.png").alpha, 0.5, 1e-9);
    EXPECT_TRUE(isNear(game.find("logoSun1.png").centre(), {256.2, 137}));
    EXPECT_TRUE(isNear(game.find("logoText.png").centre(), {260.3, 272}));

    game.wait(1100ms);
    EXPECT_EQ(game.find("logoSun1.png").alpha, 1);
    EXPECT_FALSE(game.buttonsActive());

    game.wait(1100ms);
    EXPECT_FALSE(game.shows("logoSun*"));
}

TEST(Logo, IsAnyOfFiveSunsAfterTheFirstStart) {
    GameHarness game;
    game.waitForInput();
    std::set<std::string> suns;
    for (int start = 0; start < 30; ++start) {
        game.restart();
        game.step();
        suns.insert(game.find("logoSun*").image);
    }
    EXPECT_EQ(suns.size(), 5);
}

TEST(StartUp, SpeaksThenStartsBothLayersOfTheMusicAndOpensTheTitleCard) {
    GameHarness game(
        {.adjustSettings = [](BuildSettings& version) { version.bundleID = version.subscriptionBundleID; }});
    game.waitForInput();
    EXPECT_NEAR(game.now().count(), 3300, stepLength.count());
    EXPECT_THAT(game.host().offline.requested, IsEmpty());

    const auto started = [](Millis at, const char* sound, int channel, double volume, int loops) {
        return testing::FieldsAre(at, sound, channel, volume, loops);
    };
    EXPECT_THAT(game.sounds(), ElementsAre(started(stepLength, "Audio/logoDitty.mp3", 13, 1, 0),
                                           started(stepLength, "Audio/logoVO.mp3", 14, 1, 0),
                                           started(2600ms, "Audio/musicMenu.mp3", 1, 1, -1),
                                           started(2600ms, "Audio/musicMenuShaker.mp3", 2, 0, -1)));
}

TEST(StartUp, ReachesTheTitleCardAndSavesOnEveryDevice) {
    for (const std::string& device : deviceProfileNames()) {
        SCOPED_TRACE(device);
        GameHarness game({.device = device});
        game.waitForInput(4s);
        EXPECT_EQ(game.state(), ScreenState::title);
        EXPECT_THAT(game.missing(), IsEmpty());
        EXPECT_THAT(game.savedText(), testing::HasSubstr("gameProgress"));

        const bool isAppleTV = device == "appletv";
        EXPECT_EQ(game.host().system.idleTimerIsOn, !isAppleTV);
        EXPECT_EQ(game.platform().storage.exists(Folder::documents, "savedData.txt"), !isAppleTV);
        EXPECT_EQ(game.now() < 2500ms, isAppleTV);
    }
}

TEST(StartUp, NeedsNeitherResourcesNorAPlaceToSave) {
    const TemporaryFolder empty;
    GameHarness game({.documents = "/dev/null/documents", .resources = empty.path()});
    game.waitForInput(4s);
    EXPECT_THAT(game.missing(), testing::IsSupersetOf({"Images/UI/logoText.png", "Audio/logoVO.mp3"}));
    EXPECT_EQ(game.snapshot().width, 1024);
}

} // namespace
} // namespace pemberlin
