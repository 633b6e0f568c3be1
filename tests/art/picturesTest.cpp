// The rendered pictures as the game finds them: each at the proportions at which it is shown, and each family
// of pictures drawn once and derived, so that a colour, a silhouette or a slot always matches its thing.
#include "host/graphics/bitmap.h"
#include "host/resourceFolder.h"
#include "minigames/bubblePop/content.h"
#include "minigames/common/numerals.h"
#include "minigames/connectTheDots/content.h"
#include "minigames/letsCount/content.h"
#include "minigames/pickEmUp/content.h"
#include "minigames/puzzleFun/content.h"
#include "minigames/tallyUp/content.h"
#include "minigames/whatsMissing/content.h"
#include "player/course.h"
#include "rewards/giftOptions.h"
#include "support/testing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace pemberlin {
namespace {

/// "Images/apple.png" at two pixels to a unit, as the game draws it on most screens; empty when it is missing
/// or damaged.
Bitmap picture(std::string_view path) {
    static const std::string folder = findResourceFolder() + "/";
    std::string file = folder + std::string(path);
    file.insert(file.size() - std::string_view(".png").size(), "@2x");
    return decodePicture(file);
}

bool isSolid(Pixel pixel) {
    return pixel.a > 127;
}

/// How far the picture's shape is from `size`: 0 when it has the same proportions.
double misfit(const Bitmap& bitmap, Size size) {
    const double drawn = static_cast<double>(bitmap.width) / bitmap.height;
    return std::abs(drawn / (std::abs(size.width) / size.height) - 1);
}

/// The share of the first picture's solid places where the other differs, laid over it centre on centre, with
/// `scale` of its pixels to one of the first.
double outlineDifference(const Bitmap& a, const Bitmap& b, double scale = 1) {
    const double left = (b.width - a.width * scale) / 2;
    const double top = (b.height - a.height * scale) / 2;
    int solid = 0;
    int different = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const int bx = static_cast<int>(std::floor(left + (x + 0.5) * scale));
            const int by = static_cast<int>(std::floor(top + (y + 0.5) * scale));
            const bool inA = isSolid(a.row(y)[x]);
            const bool inB = bx >= 0 && by >= 0 && bx < b.width && by < b.height && isSolid(b.row(by)[bx]);
            solid += inA ? 1 : 0;
            different += inA != inB ? 1 : 0;
        }
    }
    return static_cast<double>(different) / std::max(solid, 1);
}

/// The mean colour of the solid places.
Colour meanColour(const Bitmap& bitmap) {
    double r = 0;
    double g = 0;
    double b = 0;
    double weight = 0;
    for (const Pixel& pixel : bitmap.pixels) {
        if (isSolid(pixel)) {
            r += pixel.r / static_cast<double>(pixel.a);
            g += pixel.g / static_cast<double>(pixel.a);
            b += pixel.b / static_cast<double>(pixel.a);
            ++weight;
        }
    }
    return Colour{r / weight, g / weight, b / weight};
}

double distance(Colour a, Colour b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

std::string itemPath(std::string_view id, int colour, int numColors) {
    return "Images/" + std::string(id) + (numColors > 1 ? std::to_string(colour) : "") + ".png";
}

TEST(Pictures, ItemsComeInEveryColourAsOneShape) {
    std::vector<ImageOption> kinds(letsCount::game1ImageOptions.begin(), letsCount::game1ImageOptions.end());
    kinds.insert(kinds.end(), bubblePop::game3ImageOptions.begin(), bubblePop::game3ImageOptions.end());
    kinds.insert(kinds.end(), tallyUp::game7ImageOptions.begin(), tallyUp::game7ImageOptions.end());
    for (const pickEmUp::ItemKind& kind : pickEmUp::game4ImageOptions) {
        kinds.push_back(kind.image);
    }
    for (const bubblePop::BubbleOption& container : bubblePop::game3BubbleOptions) {
        const std::string_view name =
            std::string_view(container.image).substr(std::string_view("Images/").size());
        kinds.push_back({.id = name, .size = container.size, .numColors = container.numColors});
    }

    for (const ImageOption& kind : kinds) {
        SCOPED_TRACE(kind.id);
        const Bitmap first = picture(itemPath(kind.id, 1, kind.numColors));
        ASSERT_GT(first.width, 0);
        EXPECT_LT(misfit(first, kind.size), 0.02);
        for (int colour = 2; colour <= kind.numColors; ++colour) {
            const Bitmap other = picture(itemPath(kind.id, colour, kind.numColors));
            ASSERT_EQ(other.width, first.width) << colour;
            EXPECT_LT(outlineDifference(first, other), 0.02) << colour;
            EXPECT_GT(distance(meanColour(first), meanColour(other)), 0.1) << colour;
        }
    }
}

TEST(Pictures, EveryToyHasItsOwnSilhouette) {
    std::set<std::string_view> images;
    for (const GiftOption& toy : giftOptions()) {
        SCOPED_TRACE(toy.id);
        images.insert(toy.image);
        const Bitmap shown = picture(toy.imagePath());
        const Bitmap silhouette = picture(toy.slotPath());
        ASSERT_GT(shown.width, 0);
        ASSERT_GT(silhouette.width, 0);
        EXPECT_LT(misfit(shown, toy.size), 0.02);
        EXPECT_LT(misfit(silhouette, toy.slotSize()), 0.02);
        EXPECT_LT(outlineDifference(shown, silhouette, 0.5), 0.03);
    }
    EXPECT_EQ(images.size(), 36U);
}

TEST(Pictures, SequenceSlotsAreTheirPicturesHoles) {
    for (const whatsMissing::SequenceImageOption& option : whatsMissing::game9ImageOptions) {
        SCOPED_TRACE(option.id);
        const Bitmap shown = picture("Images/sequence" + std::string(option.id) + ".png");
        const Bitmap slot = picture("Images/sequence" + std::string(option.id) + "Slot.png");
        ASSERT_GT(shown.width, 0);
        ASSERT_EQ(slot.width, shown.width);
        EXPECT_LT(misfit(shown, option.size), 0.02);
        EXPECT_LT(outlineDifference(shown, slot), 0.06);
    }
}

/// Every set has the same plain shape for a numeral, so the slot of Puzzle Fun fits them all.
TEST(Pictures, NumeralsHaveOneShapeInEverySetAndInTheirSlot) {
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        const Bitmap colorful = picture("Images/colorful" + std::to_string(number) + ".png");
        const Bitmap slot = picture("Images/slot" + std::to_string(number) + ".png");
        ASSERT_GT(colorful.width, 0);
        ASSERT_GT(slot.width, 0);
        EXPECT_LT(misfit(colorful, numberImage(number).size), 0.02);
        EXPECT_LT(misfit(slot, puzzleFun::slotNumber(number).size), 0.02);
        EXPECT_LT(outlineDifference(colorful, slot), 0.1) << "slot";
        for (const std::string set : {"shark", "aquarium", "penguin"}) {
            if (set == "penguin" && (number == 2 || number == 3 || number == 8)) {
                continue; // the penguin borrows these from the colourful set
            }
            const Bitmap other = picture("Images/" + set + std::to_string(number) + ".png");
            ASSERT_EQ(other.width, colorful.width) << set;
            EXPECT_LT(outlineDifference(colorful, other), 0.1) << set;
        }
        const Bitmap otherNumeral = picture("Images/colorful" + std::to_string(number % 9 + 1) + ".png");
        EXPECT_GT(outlineDifference(colorful, otherNumeral), 0.2) << "a measure that tells numerals apart";
    }
}

/// The share of a picture's pixels, within the box given as fractions of its size, that pass the test.
double shareWhere(const Bitmap& bitmap, Box part, const std::function<bool(Pixel)>& test) {
    int count = 0;
    int passed = 0;
    for (int y = static_cast<int>(part.top * bitmap.height); y < std::min(part.bottom, 1.0) * bitmap.height;
         ++y) {
        for (int x = static_cast<int>(part.left * bitmap.width); x < part.right * bitmap.width; ++x) {
            ++count;
            passed += test(bitmap.row(y)[x]) ? 1 : 0;
        }
    }
    return static_cast<double>(passed) / std::max(count, 1);
}

TEST(Pictures, CoversHideWhatIsBehindTouchAreasShowNothingAndTheMeadowLeavesThePlayOpen) {
    const Box whole{0, 0, 1, 1};
    const auto isOpaque = [](Pixel pixel) { return pixel.a == 255; };
    EXPECT_EQ(shareWhere(picture("Images/UI/bgWhite.png"), whole,
                         [](Pixel pixel) {
                             return pixel == Pixel{255, 255, 255, 255};
                         }),
              1);
    EXPECT_EQ(shareWhere(picture("Images/UI/forParentsBlueBar.png"), whole, isOpaque), 1);
    EXPECT_EQ(
        shareWhere(picture("Images/UI/playButtonTouch.png"), whole, [](Pixel pixel) { return pixel.a == 0; }),
        1);
    // A popped cloud is counted out behind the cat's scenery, in the right two thirds above the grass.
    EXPECT_GT(shareWhere(picture("Images/UI/bgWide.png"), {1.0 / 3, 0.2, 1, 0.8},
                         [](Pixel pixel) { return pixel.a == 0; }),
              0.99);
}

/// Whatever the game tints is white under at most a thin edge, so that the tint comes out as asked.
TEST(Pictures, WhatTheGameTintsIsDrawnWhite) {
    std::vector<std::string> tinted{"Images/UI/parentalGateButton.png",
                                    "Images/UI/penguinMeterFill.png",
                                    "Images/Particles/meterSpark.png",
                                    "Images/Particles/note.png",
                                    "Images/Particles/starParticle.png",
                                    "Images/Particles/whiteParticle.png",
                                    "Images/Particles/whiteTransparentParticle.png"};
    for (int number = 0; number <= 9; ++number) {
        tinted.push_back("Images/" + std::to_string(number) + "Digit.png");
        tinted.push_back("Images/aquarium" + std::to_string(number + 1) + ".png");
    }
    const auto whiteShare = [](const std::string& path) {
        const Bitmap bitmap = picture(path);
        const Box whole{0, 0, 1, 1};
        const double seen = shareWhere(bitmap, whole, [](Pixel pixel) { return pixel.a > 0; });
        return shareWhere(bitmap, whole,
                          [](Pixel pixel) {
                              return pixel.a > 0 && std::min({pixel.r, pixel.g, pixel.b}) > 0.9 * pixel.a;
                          }) /
               std::max(seen, 1e-9);
    };
    for (const std::string& path : tinted) {
        EXPECT_GT(whiteShare(path), 0.6) << path;
    }
    EXPECT_LT(whiteShare("Images/egg1.png"), 0.5) << "a cream egg is not white";
}

/// Whether the picture, placed with its centre at `centre` and shown at `size`, is solid within `reach` of
/// `point`.
bool reaches(const Bitmap& bitmap, Point centre, Size size, Point point, double reach) {
    const double scale = bitmap.width / size.width;
    const double left = centre.x - size.width / 2;
    const double top = centre.y - size.height / 2;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Point at{left + (x + 0.5) / scale, top + (y + 0.5) / scale};
            if (isSolid(bitmap.row(y)[x]) && std::hypot(at.x - point.x, at.y - point.y) <= reach) {
                return true;
            }
        }
    }
    return false;
}

TEST(Pictures, DotPicturesRunThroughTheirDotsAndEachLineJoinsTwo) {
    for (const connectTheDots::DotPictureOption& option : connectTheDots::dotPictures) {
        SCOPED_TRACE(option.id);
        const std::string stem = "Images/dotPuzzle" + std::string(option.id);
        const Bitmap whole = picture(stem + ".png");
        ASSERT_GT(whole.width, 0);
        EXPECT_LT(misfit(whole, option.size), 0.02);
        const std::size_t count = option.outline.size();
        for (std::size_t k = 0; k < count; ++k) {
            const connectTheDots::Corner& corner = option.outline[k];
            const Point next = option.outline[(k + 1) % count].at;
            const std::string ends =
                std::to_string(k + 1).append("-").append(std::to_string((k + 1) % count + 1));
            SCOPED_TRACE(ends);
            const Bitmap line = picture(std::string(stem).append("Line").append(ends).append(".png"));
            ASSERT_GT(line.width, 0);
            EXPECT_LT(misfit(line, corner.lineSize), 0.02);
            // A line's box may cut it where the dot will cover it.
            EXPECT_TRUE(reaches(line, corner.lineAt, corner.lineSize, corner.at, 13));
            EXPECT_TRUE(reaches(line, corner.lineAt, corner.lineSize, next, 13));
            const double solidArea = static_cast<double>(std::ranges::count_if(line.pixels, isSolid)) / 4;
            EXPECT_LT(solidArea, 8 * (corner.lineSize.width + corner.lineSize.height))
                << "a line, not a picture";
            EXPECT_TRUE(reaches(whole, option.offset, option.size, corner.at, 4)) << k + 1;
        }
    }
}

/// Where the game's own measures show a picture out of its shape: particles take sizes drawn at random, the
/// digits of 10 stand wider than a digit alone, and the prize screen shows the mouse flatter than Let's
/// Count.
bool isStretchedOnPurpose(std::string_view path, Size size) {
    return path.starts_with("Images/Particles/") ||
           (path.ends_with("Digit.png") && size.width / size.height > 0.7) ||
           (path == "Images/mouse.png" && size.width == 176 && size.height == 112);
}

/// Samples what is shown through one lesson of each game, with the menus, the prizes and the toy box between,
/// and holds every picture against the size at which it was placed.
TEST(Pictures, KeepTheirProportionsWhereverTheyAreShown) {
    GameHarness game({.device = "phone960"});
    std::map<std::string, std::set<std::pair<double, double>>> placed;
    const auto look = [&] {
        for (const Shown& shown : game.scene()) {
            if (!shown.image.empty()) {
                placed[shown.image].insert({std::abs(shown.node->width), shown.node->height});
            }
        }
    };
    ASSERT_TRUE(game.waitUntil([&] {
        look();
        return game.buttonsActive();
    }));
    std::set<Game> played;
    while (played.size() < gameCount) {
        const Game level = startNextLesson(game);
        played.insert(level);
        Player(game, level)
            .playUntil(
                [&] {
                    look();
                    return game.state() != ScreenState::game;
                },
                600s);
        ASSERT_TRUE(game.waitUntil([&] {
            look();
            return game.buttonsActive();
        }));
    }

    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_GT(placed.size(), 150U);
    for (const auto& [path, sizes] : placed) {
        const Bitmap bitmap = picture(path);
        ASSERT_GT(bitmap.width, 0) << path;
        if (std::ranges::none_of(bitmap.pixels, isSolid)) {
            continue; // a touch area
        }
        for (const auto& [width, height] : sizes) {
            const Size size{width, height};
            EXPECT_TRUE(isStretchedOnPurpose(path, size) || misfit(bitmap, size) < 0.03)
                << path << " is drawn " << bitmap.width << " x " << bitmap.height << " and shown "
                << size.width << " x " << size.height;
        }
    }
}

} // namespace
} // namespace pemberlin
