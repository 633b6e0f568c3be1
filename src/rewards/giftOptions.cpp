/*
 * Holds the fixed table of toys and cuts it into prizes by position alone. The table opens with
 * equal runs of three toys, one run for each tile of each guide, and whatever follows the last run
 * is the pool shared by all games. No entry says whose prize it is, so moving, inserting or
 * removing a toy in the runs shifts the owner of every toy after it.
 */
#include "rewards/giftOptions.h"

#include <algorithm>
#include <array>

namespace pemberlin {
namespace {

using enum Animation;

// Used both to limit the tile number and to find where a guide's toys begin. Raising it calls for
// three more toys for each guide in the table, or later guides would read their neighbours' toys
// and the shared pool would start too late.
constexpr std::size_t tilesPerCard = 3;
// One toy for each of a tile's three stages, in the order in which they are won. It must equal the
// extent 3 in the return type of levelGifts, since it is the template argument of `first` there.
constexpr std::size_t giftsPerTile = 3;

// The order says whose prize a toy is: guides as in `Character`, then tiles, then stages.
// First line: id, picture, size, rotation, place in the box. Second line: sounds, animation.
// clang-format off
constexpr auto catalogue = std::to_array<GiftOption>({
    // The shark's first tile.
    {"duck", "duckToy", {196, 176}, 0, {{85, -49}, 0.21, 0.42},
     "rubberDuck", "", {waddleleftloop, Trail::splash, 2200ms, {50, 70}}},
    {"sailboat", "sailboatToy", {188, 200}, 0, {{95, -117}, 0.21, 0.42},
     "waves", "gulls", {floating, Trail::rightsplash, 3000ms, {60, 85}}},
    {"bucket", "bucketToy", {176, 196}, 0, {{193, 70}, 0.21, 0.42},
     "sand", "", {basketShake, Trail::sandSplash, 800ms, {0, -35}}},
    // The shark's second tile.
    {"crab", "crabToy", {212, 164}, 0, {{58, 11}, 0.21, 0.42},
     "sillyClick", "laughSilly3", {walkrightloop, Trail::bubbler, 2200ms, {0, 10}}},
    {"octopus", "octopusToy", {204, 184}, 0, {{187, 18}, 0.21, 0.42},
     "bubbleSound", "", {flyuploop, Trail::bubbles, 2000ms, {0, 80}}},
    {"turtle", "turtleToy", {212, 144}, 0, {{-136, -61}, 0.22, 0.44},
     "bubblesSmallSound", "", {flyleftloop, Trail::bubbler, 2600ms, {90, 20}}},
    // The shark's third tile.
    {"whale", "whaleToy", {208, 180}, 0, {{186, -119}, 0.21, 0.42},
     "waves", "ohYeah", {balloon, Trail::bigSplash, 900ms, {-30, -70}}},
    {"submarine", "submarineToy", {212, 168}, 0, {{-186, -4}, 0.21, 0.42},
     "bubblesPassSound", "", {dartrightloop, Trail::bubbles, 1900ms, {-100, 25}}},
    {"crocodile", "crocodileToy", {220, 148}, 0, {{-23, 59}, 0.22, 0.44},
     "teeth", "gatorWow", {rustle, Trail::teethBrush, 1100ms, {-60, 0}}},

    // The cat's first tile.
    {"mouse", "mouseToy", {204, 128}, 0, {{-15, -45}, 0.25, 0.5},
     "squeakToy", "", {balloon, Trail::none, 1200ms}},
    {"yarn", "yarn", {172, 176}, 35, {{3, -117}, 0.21, 0.5},
     "sillyClick", "", {spin, Trail::none, 870ms}},
    {"top", "top", {148, 200}, -25, {{4, 7}, 0.23, 0.5},
     "raceCar", "", {flyrightloop, Trail::dust, 1300ms, {10, 100}}, {-17, 0}},
    // The cat's second tile.
    {"catBowl", "catBowl", {208, 136}, 0, {{142, -30}, 0.25, 0.5},
     "yumYum", "appleReward", {balloon, Trail::foodSplash, 700ms, {0, -15}}},
    {"bell", "bellToy", {168, 188}, 8, {{140, -116}, 0.21, 0.42},
     "jingleBell", "", {shake, Trail::notes, 1200ms, {0, 60}}},
    {"butterfly", "butterflyToy", {204, 172}, -8, {{-184, -117}, 0.21, 0.42},
     "starReward", "", {flyrightloop, Trail::starMagic, 2400ms, {0, 20}}},
    // The cat's third tile.
    {"teddy", "teddyToy", {180, 200}, 0, {{-51, -117}, 0.21, 0.42},
     "heartReward", "laughSilly", {springy, Trail::heartsFloat, 900ms, {70, 0}}},
    {"hen", "henToy", {196, 184}, 0, {{-190, 50}, 0.21, 0.42},
     "cartoonWhistle", "", {walkleftloop, Trail::eggs, 2400ms, {60, 50}}},
    {"drum", "drumToy", {184, 188}, 0, {{86, 75}, 0.21, 0.42},
     "drumroll2", "", {hop, Trail::notes, 1100ms, {0, -30}}},

    // The penguin's first tile.
    {"snowman", "snowmanToy", {172, 208}, 0, {{192, -50}, 0.22, 0.44},
     "jingleBeat", "", {hop, Trail::snow, 1400ms}},
    {"sled", "sledToy", {212, 132}, 0, {{139, 73}, 0.22, 0.44},
     "whoosh", "jingleBell", {dartrightloop, Trail::dust, 1400ms, {-85, 55}}},
    {"snowGlobe", "snowGlobeToy", {164, 196}, 0, {{101, 15}, 0.21, 0.42},
     "shake", "correct", {rustle, Trail::starMagic, 1100ms, {0, -20}}},
    // The penguin's second tile.
    {"seal", "sealToy", {184, 208}, 0, {{-47, 7}, 0.21, 0.42},
     "horn", "beachBallReward", {hop, Trail::splash, 1000ms, {0, 90}}},
    {"icePop", "icePopToy", {120, 204}, 12, {{38, -48}, 0.21, 0.42},
     "slurp", "mmmm", {springy, Trail::lick, 500ms}},
    {"teapot", "teapotToy", {212, 164}, 0, {{189, 119}, 0.21, 0.42},
     "teaSip", "sigh", {basketShake, Trail::smoke, 1000ms, {-92, -40}}},
    // The penguin's third tile.
    {"polarBear", "polarBearToy", {212, 160}, 0, {{-81, 50}, 0.22, 0.44},
     "laughSilly2", "", {waddlerightloop, Trail::hearts, 2400ms, {-70, 0}}},
    {"skate", "skateToy", {184, 184}, 0, {{-192, 117}, 0.21, 0.42},
     "spin", "", {spinback, Trail::none, 1000ms}},
    {"train", "trainToy", {208, 172}, 0, {{34, 77}, 0.21, 0.42},
     "train", "", {dartrightloop, Trail::fireSmoke, 2200ms, {50, -70}}},

    // The last stage of any game.
    {"balloon", "balloonToy", {140, 208}, 0, {{54, -113}, 0.24, 0.48},
     "balloonPop", "", {disappear, Trail::balloonPop, 140ms, {0, -30}}, {},
     AnimationInfo{disappearloop, Trail::balloonPop, 140ms, {0, -30}}},
    {"rocket", "rocketToy", {144, 212}, 0, {{-141, -116}, 0.21, 0.42},
     "whoosh", "", {flyuploop, Trail::rocketSmoke, 1600ms, {0, 100}}},
    {"helicopter", "helicopterToy", {216, 160}, 0, {{-98, -120}, 0.22, 0.44},
     "helicopter", "", {flyleftloop, Trail::helicopterdust, 2200ms, {0, 80}}},
    {"robot", "robotToy", {176, 208}, 0, {{-76, -64}, 0.21, 0.42},
     "zap", "huhSilly", {waddlerightloop, Trail::stars, 2200ms, {0, -90}}},
    {"dinosaur", "dinosaurToy", {208, 192}, 0, {{-92, -5}, 0.21, 0.42},
     "gatorWow", "chomp", {walkrightloop, Trail::horseDust, 2200ms, {-20, 88}}},
    {"fireEngine", "fireEngineToy", {216, 160}, 0, {{-137, 51}, 0.22, 0.44},
     "horn", "raceCar", {dartleftloop, Trail::smoke, 1600ms, {100, 45}}},
    {"guitar", "guitarToy", {184, 196}, 0, {{142, 21}, 0.21, 0.42},
     "guitar", "", {shake, Trail::notes, 1300ms, {-20, 20}}},
    {"jackInTheBox", "jackInTheBoxToy", {164, 212}, 0, {{-194, -59}, 0.21, 0.42},
     "doing", "partyHorn", {springy, Trail::notes, 900ms, {75, 50}}},
    {"monkey", "monkeyToy", {200, 196}, 0, {{-139, -7}, 0.21, 0.42},
     "boogaboogaShort", "laughSillyB", {walkleftloop, Trail::bananaTrail, 2200ms, {60, 20}}},
});
// clang-format on

constexpr std::string_view mouseImage = "mouseToy";

} // namespace

// Goes by the picture's name, not the id: the toy with the id "mouse" has the image "mouseToy".
// Only the prize screen's path differs; imagePath and slotPath still lead to the toy box's
// pictures.
std::string GiftOption::prizePath() const {
    return image == mouseImage ? "Images/mouse.png" : imagePath();
}

// Must make the same choice as prizePath, or a picture would be stretched to another's
// measurements. The mouse is 204 by 128 in the table but 176 by 112 here, and its silhouette, made
// from the table's size, stays 102 by 64.
Size GiftOption::prizeSize() const {
    return image == mouseImage ? Size{176, 112} : size;
}

// A view of the table, not a copy. The table lasts as long as the program, so references and
// pointers to its toys stay valid, and a toy can be recognised by its address.
std::span<const GiftOption> giftOptions() {
    return catalogue;
}

std::span<const GiftOption, 3> levelGifts(Character character, int tile) {
    // Limited before 1 is taken away, so tile 0 gives place 0 instead of wrapping round to a huge
    // number. Tile 5 gives place 2, the card's last. A negative tile becomes huge in the
    // conversion and ends there too.
    const std::size_t onCard = std::clamp<std::size_t>(tile, 1, tilesPerCard) - 1;
    // Counts the whole tiles that lie ahead in the table. For the cat, second in the table, and
    // tile 2 this is 1 * 3 + 1 = 4, so its prizes start at index 12 with the cat's bowl.
    const std::size_t tilesBefore = static_cast<std::size_t>(character) * tilesPerCard + onCard;
    return giftOptions().subspan(tilesBefore * giftsPerTile).first<giftsPerTile>();
}

// Everything behind the guides' runs: with three guides, 3 * 3 * 3 = 27 toys are skipped and the
// nine from the balloon to the monkey remain. A toy added at the table's end joins this pool
// without any other change.
std::span<const GiftOption> infiniteGifts() {
    return giftOptions().subspan(allCharacters.size() * tilesPerCard * giftsPerTile);
}

} // namespace pemberlin
