// The parents' menu: its switches and links, and what they change.
#include "core/json.h"
#include "core/screenMetrics.h"
#include "player/grownUp.h"
#include "player/homeScreen.h"
#include "support/testing.h"

namespace pemberlin {
namespace {

using testing::AnyOf;
using testing::Field;

/// The switch image, on or off, that lies nearest to a point.
Shown switchNear(const Harness& game, Point at) {
    // Images with an alpha below 1 drop out, so what is returned is a switch as it is fully shown,
    // and isOn() can tell its state from the file name. At least one must remain, as min() needs
    // an element. The result is a snapshot: after a tap it has to be fetched again.
    std::vector<Shown> images = game.findAll("onButton.png");
    std::ranges::copy(game.findAll("offButton.png"), std::back_inserter(images));
    std::erase_if(images, [](const Shown& shown) { return shown.alpha < 1; });
    return std::ranges::min(images, {}, [at](const Shown& shown) { return distance(shown.centre(), at); });
}

Shown settingsSwitch(const Harness& game, std::string_view label) {
    const Box box = game.find(label).bounds;
    // Measured from the label's right end and 10 below its top, which stays beside its first line
    // however many lines it has.
    return switchNear(game, {box.right, box.top + 10});
}

Shown gameSwitch(const Harness& game, int number) {
    // A game's switch lies below its picture, about 35 under the centre.
    return switchNear(game, game.find("game" + std::to_string(number) + ".png").centre() + Point{0, 35});
}

bool isOn(const Shown& shown) {
    return shown.image.ends_with("/onButton.png");
}

Json saved(const Harness& game, const char* key) {
    // Decodes the saved text anew at each call, so it tells what has been written and not what the
    // menu shows. Text that cannot be decoded makes value() throw.
    return fieldOf(decodeObject(game.savedText()).value(), key);
}

void goBack(GameHarness& game) {
    game.tap("forParentsBackButton.png");
    // Waiting for input is not enough for callers that look at the title: the further second lets
    // it settle.
    game.waitForInput();
    game.wait(1s);
}

/// Where a text's first line can be touched.
Point firstLineOf(const Harness& game, std::string_view text) {
    const Box box = game.find(text).bounds;
    return {box.left + 60, box.top + 8};
}

void scrollToPrivacyAddress(GameHarness& game) {
    // Two drags of 200 units bring the address into view. The wait lets the page come to rest,
    // since callers then read where the text lies and touch it there.
    game.drag({40, 250}, {40, 50});
    game.drag({40, 250}, {40, 50});
    game.wait(2s);
}

TEST(ParentsMenu, OpensOnAboutAndLeavesNothingBehind) {
    GameHarness game;
    game.wait(5s);
    const LiveCounts before = game.live();
    passGate(game);
    EXPECT_EQ(game.state(), ScreenState::parentsMenu);

    game.forgetEvents();
    std::string shown = "About";
    // Settings comes twice, to show that a tap on the tab already shown keeps its page and still
    // makes its sound.
    for (const std::string next : {"Support", "Games", "Settings", "Settings", "About"}) {
        for (const std::string tab : {"About", "Settings", "Games", "Support"}) {
            EXPECT_EQ(game.find(tab).alpha, tab == shown ? 1 : 0.6) << tab << " with " << shown << " shown";
        }
        EXPECT_EQ(game.find("forParentsBlueBar.png").alpha, 1);
        // The assignment in the argument also records the tab that the next round expects at full
        // alpha, with the other three at 0.6.
        game.tap(shown = next);
        game.step();
    }
    goBack(game);

    // Five taps on tabs and then the way back, which has a sound of its own.
    EXPECT_THAT(game.heard(), ElementsAre("select", "select", "select", "select", "select", "down"));
    EXPECT_EQ(game.state(), ScreenState::title);
    // The menu with its four pages is gone again: as many live objects as before the gate was
    // opened.
    EXPECT_EQ(game.live(), before);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(ParentsMenu, MusicAndSoundsObeyTheirSwitchesAtOnce) {
    GameHarness game;
    passGate(game);
    game.tap("Settings");
    // The step before forgetting lets earlier sounds pass, so what is recorded afterwards belongs
    // to this tap alone.
    const auto flip = [&game](std::string_view label) {
        game.step();
        game.forgetEvents();
        game.tap(settingsSwitch(game, label).centre());
        game.step();
    };

    flip("Music");
    // The channel is silenced and not closed, so it is still there to be turned up again.
    EXPECT_EQ(game.channels().at(1).volume, 0);
    flip("Music");
    EXPECT_EQ(game.channels().at(1).volume, 1);
    EXPECT_EQ(game.channels().at(2).volume, 0);

    flip("Sound Effects");
    // The switch acts before the sound of its own tap: the click that turns sounds off is already
    // silent, and the one that turns them on is already heard. Silent sounds are listed by
    // sounds() too.
    EXPECT_THAT(game.sounds(), ElementsAre(Field(&SoundStarted::volume, 0)));
    flip("Sound Effects");
    EXPECT_THAT(game.sounds(), ElementsAre(Field(&SoundStarted::volume, 1)));
    EXPECT_THAT(game.heard(), ElementsAre(AnyOf("click1", "click2")));
}

TEST(ParentsMenu, EverySwitchSurvivesARestart) {
    const std::map<std::string, const char*> settings{
        {"Music", "enableMusic"}, {"Sound Effects", "enableSounds"}, {"Promo Buttons", "enablePromo"}};
    // Numbers are those of the pictures on the Games page, and the names are the keys in the saved
    // data.
    const std::map<int, const char*> games{{2, "shark1"},   {8, "shark2"},   {5, "shark3"},
                                           {1, "cat1"},     {4, "cat2"},     {3, "cat3"},
                                           {9, "penguin1"}, {6, "penguin2"}, {7, "penguin3"}};
    GameHarness game;
    // The first round finds all twelve switches on and turns them off. After the restart the
    // second finds them off, which shows that they were kept, and turns them on again.
    for (const bool wasOn : {true, false}) {
        const auto flip = [&](const Shown& image, const char* key) {
            EXPECT_EQ(isOn(image), wasOn) << key;
            EXPECT_EQ(saved(game, key), wasOn) << key;
            game.tap(image.centre());
            // No step lies between the tap and this check, so the change must be saved at once and
            // not when the menu is left.
            EXPECT_EQ(saved(game, key), !wasOn) << key;
            EXPECT_EQ(isOn(switchNear(game, image.centre())), !wasOn) << key;
        };
        passGate(game);
        game.tap("Settings");
        for (const auto& [label, key] : settings) {
            flip(settingsSwitch(game, label), key);
        }
        game.tap("Games");
        for (const auto& [number, key] : games) {
            flip(gameSwitch(game, number), key);
        }
        game.restart();
    }
}

TEST(ParentsMenu, AGameThatIsOffLosesItsTileAndAGuideWithoutGamesItsCard) {
    // The value for "penguin2" is neither true nor false, and the menu must open all the same.
    GameHarness game({.savedData = R"({"enableSounds": true, "penguin2": "maybe"})"});
    passGate(game);
    game.tap("Games");
    // Numbers 2, 8 and 5 are all of the shark's games, and 4 is one of the cat's three. So the
    // shark loses its card, while the cat keeps games 1 and 3.
    for (const int number : {2, 8, 5, 4}) {
        game.tap(gameSwitch(game, number).centre());
    }
    goBack(game);

    // One swipe arrives at the cat, since no card for the shark is left in the strip.
    swipeStrip(game, 1);
    waitForStrip(game);
    EXPECT_EQ(centredCard(game), "cat");
    EXPECT_TRUE(game.shows("game1.png") && game.shows("game3.png"));
    EXPECT_FALSE(game.shows("game4.png"));

    goToCard(game, Character::penguin);
    EXPECT_TRUE(game.shows("game6.png")) << "the visit mends a switch that cannot be read";
}

TEST(ParentsMenu, ThePromotionFollowsItsSwitch) {
    GameHarness game;
    // The switch starts on, so the first visit turns the promotion off and the second turns it on
    // again.
    for (const bool isShown : {false, true}) {
        passGate(game);
        game.tap("Settings");
        game.tap(settingsSwitch(game, "Promo Buttons").centre());
        goBack(game);
        EXPECT_EQ(game.shows("promoDefault.png"), isShown);
    }
}

TEST(ParentsMenu, APageThatIsNotShownTakesNoTouches) {
    GameHarness game;
    passGate(game);
    game.tap("Settings");
    // The places are collected while other pages are in front. Texts of pages not shown can still
    // be found, so their positions can be compared at the end.
    const Point music = settingsSwitch(game, "Music").centre();
    game.tap("Games");
    const Point letsCount = gameSwitch(game, 1).centre();
    const Point contact = firstLineOf(game, "support@*");
    const Point quickFix = game.find("Quick Fix").centre();
    const Point letter = game.find("Dear Parents*").centre();

    // From here on, touches go where a switch or the address of another page lies, first with
    // Games in front and then with Settings.
    game.tap(music + Point{30, 0});
    game.tap("Settings");
    game.tap(letsCount);
    game.tap(contact);
    // A drag on the shown page must not scroll the others along with it.
    game.drag({40, 250}, {40, 100});
    game.wait(1s);

    EXPECT_EQ(saved(game, "enableMusic"), true);
    EXPECT_EQ(saved(game, "cat1"), true);
    EXPECT_THAT(game.mails(), IsEmpty());
    // Exact equality will do, as a page that was not touched has not moved at all.
    EXPECT_EQ(game.find("Quick Fix").centre(), quickFix);
    EXPECT_EQ(game.find("Dear Parents*").centre(), letter);
}

TEST(ParentsMenu, ATapOnTheAddressWritesToSupportButASlipDoesNot) {
    const std::map<std::string, std::string> facts{
        {"tablet", "@2x, 768x1024\nVersion: 9.8\nDevice: iPhone OS 12.5, iPad"},
        {"phone960", "@1x, 320x480\nVersion: 9.8\nDevice: iPhone OS 9.3, iPhone"}};
    for (const auto& [device, lines] : facts) {
        GameHarness game({.device = device,
                          .adjustSettings = [](BuildSettings& version) { version.appVersion = "9.8"; },
                          .adjustDevice =
                              [](Device& screen) {
                                  // Makes the iPhone's screen 320 by 480 pixels, for which the
                                  // mail has to say "@1x". The iPad is left as it is.
                                  if (screen.model == "iPhone") {
                                      screen.pixelWidth = 320;
                                      screen.pixelHeight = 480;
                                  }
                              }});
        passGate(game);
        game.tap("Support");
        const Point address = firstLineOf(game, "support@*");

        // A finger may stray up to 5 units before a tap becomes a slip; 5.01 to the side or
        // upwards is too far. A cancelled touch writes nothing either.
        game.drag(address, address + Point{5.01, 0});
        game.drag(address, address + Point{0, -5.01});
        game.touch(TouchPhase::began, address);
        game.touch(TouchPhase::cancelled, address);
        EXPECT_THAT(game.mails(), IsEmpty());

        // Moved by (4, 4), the finger is about 5.7 from where it began and yet this is a tap: the
        // limit holds for each direction by itself.
        game.drag(address, address + Point{4, 4});
        ASSERT_EQ(game.mails().size(), 1U);
        const Mail mail = game.mails().front();
        EXPECT_EQ(mail.to, "support@pemberlin.example");
        EXPECT_EQ(mail.subject, "Support for Pemberlin");
        EXPECT_EQ(mail.body,
                  "\n\n\n-------- My Device Info --------\nScreen: " + lines + "\nStore: Google Play");
    }
}

TEST(ParentsMenu, OpensTheDocumentsLinksOrElseTheBuildsPrivacyPage) {
    for (const bool promotes : {true, false}) {
        GameHarness game({.adjustSettings = [promotes](BuildSettings& version) {
            version.privacyAddress = "own.example/notice";
            version.bundleID = promotes ? version.bundleID : version.subscriptionBundleID;
        }});
        passGate(game);
        game.tap("Support");
        scrollToPrivacyAddress(game);
        // The build's own address is the text to be touched in both cases, even where the tap then
        // opens the document's link.
        game.tap(firstLineOf(game, "own.example/notice"));

        if (promotes) {
            // The rate button is there just in the build that promotes, so the other case ends
            // with the privacy page.
            game.tap("rateButton.png");
            EXPECT_THAT(openedLinks(game), ElementsAre("https://pemberlin.example/privacy",
                                                       "https://pemberlin.example/rate/google-play"));
        } else {
            EXPECT_THAT(openedLinks(game), ElementsAre("https://own.example/notice"));
        }
    }
}

} // namespace
} // namespace pemberlin
