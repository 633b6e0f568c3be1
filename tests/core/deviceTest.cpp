// What differs from device to device: metrics, flags, remote keys and the simulator's aids.
#include "core/inputGate.h"
#include "core/kavotel.h"
#include "core/myData.h"
#include "core/screenMetrics.h"
#include "host/deviceProfiles.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

TEST(ScreenMetrics, MeasureTheVisiblePartOfTheStage) {
    struct Case {
        Device device;
        LayoutClass layout;
        Point size;
        Point origin;
        Point edge;
        double safeLeft;
    };
    const auto named = [](const char* name) { return deviceProfile(name).device(false); };
    using enum LayoutClass;
    // The 1000 by 4000 screen tests the limit: at 4:1 it would reach 512 units past each side, but
    // the origin stops at -164. Only the profile "phone" has a safe left that differs from its
    // origin.
    for (const Case& each : std::vector<Case>{
             {named("tablet"), tablet, {512, 384}, {0, 0}, {512, 384}, 0},
             {named("phone960"), phone960, {512, 341.33}, {0, 21.33}, {512, 320}, 0},
             {named("firetv"), wide, {512, 384}, {-85.33, 0}, {597.33, 384}, -85.33},
             {named("phone"), wide, {512, 384}, {-160, 0}, {672, 384}, -125.87},
             {{.pixelWidth = 1000, .pixelHeight = 4000}, wide, {512, 384}, {-164, 0}, {676, 384}, -164},
             // Screens neither an iPad nor 960 pixels long, that the stage fills or, at 5:4, spans: 4:3,
             // 5:4, 1.43:1 and 3:2.
             {named("androidTablet"), tablet, {512, 384}, {0, 0}, {512, 384}, 0},
             {{.pixelWidth = 1024, .pixelHeight = 1280}, tablet, {512, 384}, {0, -12.8}, {512, 396.8}, 0},
             {{.pixelWidth = 1668, .pixelHeight = 2388},
              phone960,
              {512, 357.63},
              {0, 13.19},
              {512, 344.44},
              0},
             {named("laptop"), phone960, {512, 341.33}, {0, 21.33}, {512, 320}, 0},
         }) {
        // The cases carry no name, so the pixel height identifies a failing one.
        SCOPED_TRACE(each.device.pixelHeight);
        const ScreenMetrics metrics(each.device, Viewport(each.device));
        EXPECT_EQ(metrics.layout, each.layout);
        EXPECT_TRUE(isNear({metrics.screenW, metrics.screenH}, each.size));
        EXPECT_TRUE(isNear({metrics.screenOriginX, metrics.screenOriginY}, each.origin));
        EXPECT_TRUE(isNear({metrics.screenEdgeX, metrics.screenEdgeY}, each.edge));
        // The table is rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(metrics.safeScreenOriginX, each.safeLeft, 0.01);
    }
}

// Neither the model nor the store decides alone. AFTB is a Fire TV only with the Amazon store, and
// KFTT is none even there. The Ouya store makes a Nexus Player a Fire TV but an iPad a controller
// device, while Apple TV is a controller device even with the Amazon store.
TEST(DeviceFlags, FollowTheModelAndTheStore) {
    const std::vector<std::tuple<const char*, const char*, bool, bool>> cases{
        {"AFTB", "Amazon", true, false},     {"AFTB", "Google Play", false, false},
        {"KFTT", "Amazon", false, false},    {"Nexus Player", "Ouya", true, false},
        {"Apple TV", "Amazon", false, true}, {"iPad", "Ouya", false, true},
    };
    for (const auto& [model, store, isFireTV, isController] : cases) {
        BuildSettings version = builtInSettings();
        version.appStore = store;
        const DeviceFlags flags({.model = model}, version);
        EXPECT_EQ(std::pair(flags.isFireTV, flags.isController), std::pair(isFireTV, isController)) << model;
    }
}

TEST(RemoteKeys, AreTranslatedByThePlatformsMapFromATenthOfASecondOn) {
    // Code 82 appears under two platforms with different names, so a single map shared by all of
    // them would fail.
    const std::vector<std::tuple<const char*, int, const char*>> cases{
        {"Android", 4, "back"},     {"Android", 97, "back"},   {"Android", 82, "menu"},
        {"Win", 82, "mediaRewind"}, {"Mac OS X", 1, "select"},
    };
    for (const auto& [platformName, code, name] : cases) {
        EngineHarness harness;
        Signal<FTVKeyEvent> onFTVKey;
        const Kavotel kavotel(harness.engine(), {.platformName = platformName}, onFTVKey);
        std::vector<std::pair<std::string_view, FTVKeyEvent::Phase>> posted;
        Scope scope(harness.engine());
        scope.on(onFTVKey,
                 [&](const FTVKeyEvent& event) { posted.emplace_back(event.keyName, event.phase); });

        // This press falls within the first tenth of a second and must leave no trace in `posted`.
        harness.press("early", code);
        harness.wait(100ms);
        // The result of `post` tells whether a listener took the key. The volume key must be
        // refused and stay out of `posted`, while a mapped code is taken and its raw name
        // replaced.
        EXPECT_FALSE(harness.engine().input.keys.post({"volumeUp", 24}));
        EXPECT_TRUE(harness.engine().input.keys.post({"raw", code}));
        harness.key(KeyPhase::up, "raw", code);
        EXPECT_THAT(posted, ElementsAre(testing::Pair(name, FTVKeyEvent::Phase::began),
                                        testing::Pair(name, FTVKeyEvent::Phase::ended)));
    }
}

TEST(SimulatorAids, RenameKeysAndSaveAScreenshotOnlyInTheSimulator) {
    // The screenshot's name is made from the local time, so the zone is fixed, and `tzset` makes
    // the C library read it anew. The setting lasts for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    for (const bool simulator : {true, false}) {
        constexpr std::int64_t fourthOfJuly = 1'562'231'103;
        GameHarness game({.device = "phone960", .clock = fourthOfJuly, .simulator = simulator});
        Scope scope(game.engine());
        std::string lastKey;
        scope.on(game.engine().input.keys, [&](const KeyEvent& event) { lastKey = event.keyName; });
        game.press("a");
        EXPECT_EQ(lastKey, simulator ? "buttonA" : "a");

        // The count of live objects shows when the capture happens: not on key down, one more
        // object on key up, and none left 100 ms later. Outside the simulator it must not change
        // at all.
        const int objects = game.live().objects;
        game.key(KeyPhase::down, "t");
        EXPECT_EQ(game.live().objects, objects);
        game.key(KeyPhase::up, "t");
        EXPECT_EQ(game.live().objects, objects + (simulator ? 1 : 0));
        game.wait(100ms);
        EXPECT_EQ(game.live().objects, objects);
        // The name puts the short side first, though the picture is 960 wide. The time parts
        // follow without padding, so hour 9, minute 5 and second 3 end it as 953.
        EXPECT_EQ(checkedPictureSize(game.documents() + "/640x960_201974953.png"),
                  simulator ? std::optional(PixelSize{960, 640}) : std::nullopt);
    }
}

// Both closings start at the same moment. If the earlier one still counted, the gate would open at
// 100 ms; it must be shut at 400 ms and open at 500 ms.
TEST(InputGate, WhoeverClosedItLastDecidesWhenItOpens) {
    EngineHarness harness;
    InputGate gate;
    Scope scope(harness.engine());
    gate.closeFor(scope, 100ms);
    gate.closeFor(scope, 500ms);
    harness.wait(400ms);
    EXPECT_FALSE(gate.buttonsActive());
    harness.wait(100ms);
    EXPECT_TRUE(gate.buttonsActive());
}

} // namespace
} // namespace pemberlin
