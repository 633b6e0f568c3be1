// Start-up, from the logo to the title card.
#include "app/app.h"
#include "host/deviceProfiles.h"
#include "host/resourceFolder.h"
#include "support/testing.h"

#include <set>

namespace pemberlin {
namespace {

/// The headless host's graphics, noting the game's time at the first text that it measures.
class MeasuringGraphics final : public Graphics {
public:
    // Keeps only a reference, so the wrapped graphics must outlive this object.
    explicit MeasuringGraphics(Graphics& inner) : inner(inner) {}

    std::optional<PictureId> loadPicture(Folder folder, std::string_view path,
                                         std::string_view suffix) override {
        return inner.loadPicture(folder, path, suffix);
    }
    std::optional<HitMask> hitMask(PictureId picture) const override { return inner.hitMask(picture); }
    std::optional<PictureId> captureScreen(const Stage& stage) override { return inner.captureScreen(stage); }
    void saveCapture(PictureId capture, std::string_view name) override { inner.saveCapture(capture, name); }
    double textWidth(std::string_view font, double size, std::string_view line) override {
        measured();
        return inner.textWidth(font, size, line);
    }
    double lineHeight(std::string_view font, double size) override {
        measured();
        return inner.lineHeight(font, size);
    }

    const Engine* engine = nullptr; ///< null while the game is being made, at the time 0
    std::optional<Millis> firstText;

private:
    // Keeps the first time and ignores later ones: after a call at 1100 ms, one at 1200 ms leaves
    // 1100 ms. Both measuring methods come through here before they pass the call on.
    void measured() { firstText = firstText.value_or(engine != nullptr ? engine->now() : 0ms); }

    Graphics& inner;
};

// The waits add up: the logo is half faded in at 400 ms, fully there at 1500 ms with the buttons
// still shut, and gone by 2600 ms. The very first start must show sun 1, so the test can name its
// picture.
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

// The first start is played through before any restart, since its sun is fixed. Thirty restarts
// give all five pictures ample chance to turn up; a set drops the repeats.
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
    // Giving the build the subscription's bundle ID covers that variant, which must still request
    // nothing from the offline service during start-up.
    GameHarness game(
        {.adjustSettings = [](BuildSettings& version) { version.bundleID = version.subscriptionBundleID; }});
    game.waitForInput();
    EXPECT_NEAR(game.now().count(), 3300, stepLength.count());
    EXPECT_THAT(game.host().offline.requested, IsEmpty());

    const auto started = [](Millis at, const char* sound, int channel, double volume, int loops) {
        return testing::FieldsAre(at, sound, channel, volume, loops);
    };
    // The list is complete and in order, so an extra or a missing sound fails too. Both music
    // layers start at the same moment, the shaker at volume 0, so that it is already in step with
    // the menu music if its volume rises.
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

        // Apple TV is the exception in three ways: its idle timer setting is the reverse of the
        // others', it leaves no saved file in the documents folder, and it reaches the title card
        // before 2500 ms. The saved text checked above must exist there all the same.
        const bool isAppleTV = device == "appletv";
        EXPECT_EQ(game.host().system.idleTimerIsOn, !isAppleTV);
        EXPECT_EQ(game.platform().storage.exists(Folder::documents, "savedData.txt"), !isAppleTV);
        EXPECT_EQ(game.now() < 2500ms, isAppleTV);
    }
}

TEST(StartUp, NeedsNeitherResourcesNorAPlaceToSave) {
    const TemporaryFolder empty;
    // /dev/null is no folder, so nothing can be created beneath it and every save there fails. The
    // title card must still open, with the absent pictures and sounds merely listed.
    GameHarness game({.documents = "/dev/null/documents", .resources = empty.path()});
    game.waitForInput(4s);
    EXPECT_THAT(game.missing(), testing::IsSupersetOf({"Images/UI/logoText.png", "Audio/logoVO.mp3"}));
    EXPECT_EQ(game.snapshot().width, 1024);
}

// A host may let the fonts arrive while the logo stands, so start-up measures no text until its quiet time
// is over.
TEST(StartUp, MeasuresNoTextBeforeItsQuietTimeOnEveryDevice) {
    for (const std::string& name : deviceProfileNames()) {
        SCOPED_TRACE(name);
        const DeviceProfile& profile = deviceProfile(name);
        const Device device = profile.device(false);
        BuildSettings version = builtInSettings();
        version.appStore = profile.storeVariant(version.appStore);
        const TemporaryFolder documents;
        FolderStorage storage(findResourceFolder(), documents.path(), Durability::cached);
        HeadlessHost host(device, storage, 1'700'000'000, nullptr);
        // Built by hand instead of through the harness, so that the measuring graphics can stand
        // between the app and the host. They are declared before the app because the app uses them
        // until it is destroyed.
        MeasuringGraphics graphics(host.display);
        App app(Platform{device, storage, graphics, host.mixer, host.offline, host.system}, version);
        // The engine exists only once the app is built. Text measured during construction is
        // therefore noted at 0 ms, which fails the check below wherever the quiet time is longer
        // than that.
        graphics.engine = &app.engine;
        while (!app.buttonsActive()) {
            // Ends the loop with a failure if the buttons never open.
            ASSERT_LT(app.engine.now(), 5s);
            app.engine.step();
        }
        // Shows that the wrapper was really used, and guards the dereference that follows.
        ASSERT_TRUE(graphics.firstText.has_value());
        EXPECT_GE(*graphics.firstText, app.quietTime());
        EXPECT_EQ(app.quietTime(), name == "appletv" ? 0ms : 1100ms);
    }
}

} // namespace
} // namespace pemberlin
