// The promotion button on the title card.
#include "documents.h"
#include "player/grownUp.h"
#include "promo/promoDocument.h"
#include "support/testing.h"

#include <set>

namespace pemberlin {
namespace {

// Points an option at the pictures that ship with the game, so that its button can appear with no
// download at all.
Json shippedOption(std::string_view url) {
    Json option = downloadedOption("promoDefault.png", url);
    option["path"] = "Images/UI/";
    return option;
}

/// Starts the game again, offline, with these title options in its cache.
void restartWith(GameHarness& game, const Json& options) {
    // The cache has to be written before the restart, since the game takes its options from it
    // while starting. The wait then lets the title card come up.
    game.platform().storage.write(cacheFile,
                                  documentRating("https://a.example", {{"mainmenuPromo", options}}));
    game.restart();
    game.wait(5s);
}

TEST(TitlePromo, StandsInTheTopLeftCornerOfEveryScreen) {
    struct Case {
        const char* device;
        Point centre;
        double scale;
    };
    // The centres are in stage units, which run below 0 on screens wider than the stage; that is
    // why some are negative. The picture is 128 wide at scale 1, and so 128 x 0.88 = 112.64 on all
    // but the tablet.
    for (const auto& [device, centre, scale] : {Case{"tablet", {69, 40}, 1},
                                                {"phone960", {69, 56.83}, 0.88},
                                                {"phone", {-56.87, 35.5}, 0.88},
                                                {"firetv", {-16.33, 35.5}, 0.88},
                                                {"appletv", {-16.33, 35.5}, 0.88},
                                                {"ouya", {-16.33, 35.5}, 0.88}}) {
        GameHarness game({.device = device});
        game.wait(5s);
        const Shown promo = game.find("promoDefault.png");
        EXPECT_TRUE(isNear(promo.centre(), centre)) << device;
        EXPECT_NEAR(promo.bounds.width(), 128 * scale, 1e-6) << device;
    }
}

TEST(TitlePromo, ComesAndGoesWithTheTitleCard) {
    GameHarness game;
    game.wait(5s);
    // A tap near the right edge steps the strip on from the title card, and one near the left edge
    // steps it back. The button must leave with the card and return fully opaque.
    game.tap({500, 192});
    game.wait(2s);
    EXPECT_FALSE(game.shows("promoDefault.png"));
    game.tap({10, 192});
    game.wait(2s);
    EXPECT_EQ(game.find("promoDefault.png").alpha, 1);
}

TEST(TitlePromo, IsChosenAnewAtEveryStart) {
    GameHarness game;
    std::set<std::string> chosen;
    // The link that opens tells which of the two options was drawn, as both show the same picture.
    // The set reaches two only if the draw is made again at a restart.
    for (int start = 0; start < 6; ++start) {
        restartWith(game, {shippedOption("https://a.example"), shippedOption("market://details?id=b")});
        passGate(game, "promoDefault.png");
        chosen.insert(openedLinks(game).at(0));
    }
    EXPECT_EQ(chosen.size(), 2U);
}

TEST(TitlePromo, WithoutAnOptionOrItsPictureThereIsNoButton) {
    GameHarness game;
    // The options are missing, an empty list, or one whose picture was not downloaded. The tap
    // lands where the button would stand, so staying on the title card shows that no unseen button
    // takes it.
    for (const Json& options : {Json(), Json::array(), Json::array({downloadedOption("neverCame.png")})}) {
        restartWith(game, options);
        game.tap({70, 40});
        EXPECT_EQ(game.state(), ScreenState::title) << options;
        EXPECT_TRUE(game.shows("forParentsButton.png"));
    }
}

TEST(TitlePromo, ReachesNoFurtherThanItsBandEvenFromTheCache) {
    GameHarness game;
    // An option the size of the stage would turn a tap anywhere into a tap on the promotion. Being
    // in the cache earns it no exception: the whole document is refused, and the shipped one takes
    // its place.
    Json wholeStage = shippedOption("https://evil.example/");
    wholeStage.update(
        {{"fileName", "selectScreenBG.png"}, {"width", 512}, {"height", 384}, {"x", 256}, {"y", 192}});
    // `Json::array` keeps this a list of one. With braces alone, compilers differ on whether a
    // single value becomes a list or a plain copy.
    restartWith(game, Json::array({wholeStage}));
    EXPECT_TRUE(game.shows("promoDefault.png"));
    // The refused document is also replaced on disk, so it is not met again at the next start.
    EXPECT_EQ(
        Json::parse(game.platform().storage.read(Folder::documents, cacheFile).value())[store]["links"]
                                                                                       ["rateThisAppURL"],
        shippedRatingPage);
    // Play can be tapped and leads into the game, so nothing large lies over it.
    game.tap("titlePlayButtonV2.png");
    EXPECT_TRUE(game.waitUntil([&] { return game.state() == ScreenState::game; }, 3s));
}

TEST(TitlePromo, AtItsLargestLeavesForParentsPlayAndTheEdgeToTheChildOnEveryScreen) {
    for (const auto& [device, screenLeft] :
         {std::pair{"tablet", 0.0}, {"phone960", 0.0}, {"phone", -160.0}}) {
        SCOPED_TRACE(device);
        GameHarness game({.device = device});
        const Box& band = PromoOption::band;
        Json largest = shippedOption("https://a.example");
        // The option fills the band to its edges, the largest that a document may ask for. If this
        // one leaves the other buttons free, smaller ones within the band do too.
        largest.update({{"width", band.width()},
                        {"height", band.height()},
                        {"x", band.centre().x},
                        {"y", band.centre().y}});
        restartWith(game, Json::array({largest}));
        const Box promo = game.find("promoDefault.png").bounds;
        // The band is 80 high, which gives 80 on the tablet and 80 x 0.88 = 70.4 on the phones.
        EXPECT_NEAR(promo.height(), band.height() * (std::string_view(device) == "tablet" ? 1 : 0.88), 1e-6);
        for (const char* other : {"forParentsButton.png", "titlePlayButtonV2.png"}) {
            EXPECT_FALSE(promo.overlaps(game.find(other).bounds)) << other;
        }

        // The top of the left edge, just below the picture, still steps the strip off the title card.
        game.tap({screenLeft + 45, 95});
        game.wait(2s);
        EXPECT_FALSE(game.shows("promoDefault.png"));
        // Mirrors the tap on the left. On the phone the stage shows from -160 to 672, so the two
        // taps fall at -115 and 627.
        game.tap({512 - screenLeft - 45, 192}); // and the right edge back onto it
        game.wait(2s);
        game.tap("forParentsButton.png");
        game.wait(1s);
        EXPECT_EQ(game.state(), ScreenState::parentalGate);
    }
}

TEST(TitlePromo, OpensOnlyWebAndStoreLinks) {
    GameHarness game;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "$(reboot)", ""}) {
        restartWith(game, Json::array({shippedOption(url)}));
        // The button is there and its gate can be passed even with such a link. It is the opening
        // that must come to nothing, with the game back on the title card.
        passGate(game, "promoDefault.png");
        EXPECT_THAT(openedLinks(game), IsEmpty()) << url;
        EXPECT_EQ(game.state(), ScreenState::title);
    }
}

} // namespace
} // namespace pemberlin
