// The real renderer, judged by its pixels, and the picture files that it accepts.
#include "host/graphics/screenFit.h"
#include "support/testing.h"

#include <numbers>

namespace pemberlin {
namespace {

using namespace std::string_literals;

constexpr Pixel clear{0, 0, 0, 0};
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

struct Drawing : testing::Test, EngineHarness {
    /// A new picture file of 64 x 64 pixels. Its colours are given as in a file, not multiplied by the alpha.
    const Picture& painted(const std::function<Pixel(int, int)>& pixelAt) {
        // Pixels are filled row by row: index 65 is x 1, y 1.
        Bitmap bitmap(64, 64);
        for (int i = 0; i < 64 * 64; ++i) {
            bitmap.pixels[i] = pixelAt(i % 64, i / 64);
        }
        return stored(encodePng(bitmap));
    }

    // Columns 0 to 31 take the left colour and 32 to 63 the right one.
    const Picture& halves(Pixel left, Pixel right) {
        return painted([=](int x, int) { return x < 32 ? left : right; });
    }

    // Each call writes under a new name, first 1.png and then 2.png, so a picture already asked
    // for in the same test is never asked for again with other content. The name ends in .png even
    // for a JPEG, so such a picture must be recognised by its content.
    const Picture& stored(const std::string& content) {
        const std::string name = std::to_string(++fileCount) + ".png";
        platform().storage.write(name, content);
        return stage.picture(name, Folder::documents);
    }

    // The picture spans 50 to 150 units both ways, so its middle seam lies at x 100.
    Node show(const Picture& picture) {
        return stage.newImage(stage.root(), picture, {100, 100}, {100, 100});
    }

    // The point is in units and the frame has two pixels to a unit: {60, 100} reads column 120 of
    // row 200. Each colour may be off by 2, which allows for rounding; alpha is not compared.
    testing::AssertionResult looks(Point at, Pixel expected) {
        const Pixel seen = snapshot().row(static_cast<int>(2 * at.y))[static_cast<int>(2 * at.x)];
        const int error = std::max(
            {std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
        // The unary plus makes each channel an int, so that it is printed as a number and not as a
        // character.
        return testing::AssertionResult(error <= 2) << "saw " << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
    }

    Stage& stage = engine().stage;
    int fileCount = 0;
};

TEST_F(Drawing, PicturesAreMirroredTurnedBrightenedTintedAndFaded) {
    const Node image = show(halves(red, blue));
    EXPECT_TRUE(looks({60, 100}, red));
    // A negative width mirrors the picture, which brings blue to the left half.
    image->width = -100;
    EXPECT_TRUE(looks({60, 100}, blue));
    // With y pointing down, a quarter turn is clockwise: the left half, now blue, goes to the top.
    image->rotation = 90;
    EXPECT_TRUE(looks({100, 60}, blue));

    // Brightness comes before the tint: blue (0, 0, 255) is lifted to (128, 128, 255), and the
    // tint then makes it (128, 0, 128). The other order would leave green in it. Half alpha over
    // the black background halves the result once more, to (64, 0, 64).
    image->brightness = 0.5;
    image->tint = {1, 0, 0.5};
    EXPECT_TRUE(looks({100, 60}, {128, 0, 128, 255}));
    image->alpha = 0.5;
    EXPECT_TRUE(looks({100, 60}, {64, 0, 64, 255}));
}

TEST_F(Drawing, AnEdgeHasNoDarkFringeAndAShrunkenPictureDoesNotShimmer) {
    stage.newRect({512, 384}, {256, 192});
    // The seam between white and transparent lies exactly at x 100, over a white background. A
    // transparent pixel has black as its colour here, so blending the two without weighting by
    // alpha would show as grey.
    const Node edge = show(halves(white, clear));
    EXPECT_TRUE(looks({100, 100}, white));

    edge->destroy();
    // The picture shrinks to 5.76 units, or 11.52 frame pixels, for its 64 columns, so more than
    // five columns fall on one pixel. One column in four is black, so the average is 255 * 3/4,
    // about 191. Reading single columns instead would give black or white, depending on the
    // position.
    show(painted([](int x, int) { return x % 4 == 0 ? black : white; }))->setScale(0.18 * 32 / 100);
    for (const double x : {98.5, 99.5, 100.5, 101.0}) {
        EXPECT_TRUE(looks({x, 100}, {191, 191, 191, 255})) << x;
    }
}

TEST_F(Drawing, AMaskShowsItsBoxOrWhereItsPictureIsOpaque) {
    const Node group = stage.newGroup();
    group->moveTo({100, 100});
    stage.newRect(group, {200, 200});
    // The mask is 40 units square and is centred on the group, then moved 30 to the right: it lets
    // through x 110 to 150 and y 80 to 120. The three points lie just inside, left of and below
    // that box.
    group->mask = Mask{{40, 40}};
    group->maskX = 30;
    EXPECT_TRUE(looks({111, 119}, white));
    EXPECT_TRUE(looks({109, 100}, black));
    EXPECT_TRUE(looks({130, 121}, black));

    // Only the alpha of the mask's picture counts: its red half shows the group's white, not red.
    // The transparent half now hides x 110 to 130, and outside the box nothing shows, as before.
    group->mask->picture = &halves(clear, red);
    EXPECT_TRUE(looks({127, 100}, black));
    EXPECT_TRUE(looks({133, 100}, white));
    EXPECT_TRUE(looks({151, 100}, black));
}

/// However a box is drawn, a pixel that its turned edge crosses shows it as far as the pixel lies inside.
TEST_F(Drawing, ATurnedBoxHasSmoothEdges) {
    constexpr Size box{60, 40};
    const Picture& allWhite = painted([](int, int) { return white; });
    const std::vector<std::pair<std::string_view, std::function<Node()>>> drawings{
        {"a rectangle",
         [&] {
             return stage.newRect(box, {100, 100});
         }},
        {"a picture that is opaque to its border",
         [&] {
             return stage.newImage(stage.root(), allWhite, box, {100, 100});
         }},
        {"a mask",
         [&] {
             // The white square is far larger than the mask, so the only edges in the measured
             // area are the mask's own.
             Node group = stage.newGroup();
             group->moveTo({100, 100});
             stage.newRect(group, {200, 200});
             group->mask = Mask{box};
             return group;
         }},
    };
    for (const auto& [drawing, make] : drawings) {
        for (const double turn : {7.0, 30.0}) {
            SCOPED_TRACE(std::string(drawing) + " turned by " + std::to_string(turn));
            // Owned by this pass, so that the next drawing is not measured on top of this one.
            const OwnedNode shown(make());
            shown->rotation = turn;
            const Bitmap frame = snapshot();
            const double radians = turn * std::numbers::pi / 180;
            double worst = 0;
            int edgePixels = 0;
            // Pixels 120 to 279 are units 60 to 140. The box reaches at most 36.1 units from its
            // centre at {100, 100}, at its corners, so it fits at any turn.
            for (int y = 120; y < 280; ++y) {
                for (int x = 120; x < 280; ++x) {
                    // In units, from the box's centre along its own sides.
                    const double dx = (x + 0.5) / 2 - 100;
                    const double dy = (y + 0.5) / 2 - 100;
                    // Turns the offset back by the box's rotation. At 30 degrees the offset (26,
                    // 15) becomes about 30 along and 0 down, which is the middle of the right
                    // side.
                    const double along = dx * std::cos(radians) + dy * std::sin(radians);
                    const double down = dy * std::cos(radians) - dx * std::sin(radians);
                    // Distance inside the nearer of two opposite sides, in units; negative when
                    // outside.
                    const double inX = box.width / 2 - std::abs(along);
                    const double inY = box.height / 2 - std::abs(down);
                    // A pixel beyond one side but more than a unit within the other two is still
                    // measured, with an expected value of 0, so paint that spills over an edge
                    // counts as an error too.
                    if (std::min(inX, inY) > 1 || std::max(inX, inY) < 1) {
                        continue; // well inside, or outside, or at a corner
                    }
                    // Twice the distance is in pixels. A pixel centred on the edge is half
                    // covered, and one whose centre lies 0.25 units inside is covered fully: 2 *
                    // 0.25 + 0.5 = 1.
                    const double expected = std::clamp(2 * std::min(inX, inY) + 0.5, 0.0, 1.0);
                    worst = std::max(worst, std::abs(frame.row(y)[x].g / 255.0 - expected));
                    edgePixels += expected > 0 && expected < 1 ? 1 : 0;
                }
            }
            // About 384 pixels are expected along the four sides without their corners. The count
            // makes sure that the error below was measured on real edges.
            EXPECT_GT(edgePixels, 300);
            EXPECT_LT(worst, 0.2);
        }
    }
}

TEST_F(Drawing, OnlyAnOpaqueCoverHidesWhatIsBehindIt) {
    show(halves(red, red));
    // It fills the whole stage, but its left half is transparent. Were it taken for an opaque
    // cover because of its size, the red behind it would be missing.
    const Node holed = stage.newImage(stage.root(), halves(clear, blue), {512, 384}, {256, 192});
    EXPECT_TRUE(looks({100, 100}, red));
    const Node cover = stage.newImage("Images/UI/bgWhite.png", {900, 384}, {256, 192});
    EXPECT_TRUE(looks({100, 100}, white));
    // The same node stops being opaque when it fades, so what lies behind it must be drawn again:
    // half white over red is (255, 128, 128).
    cover->alpha = 0.5;
    EXPECT_TRUE(looks({100, 100}, {255, 128, 128, 255}));
}

TEST_F(Drawing, TextIsSharpAndAsWideAsItWasMeasured) {
    for (const char* font : {"Andika", "Quicksand-Bold.ttf"}) {
        // The position is deliberately off the pixel grid.
        const OwnedNode text(
            stage.newText(stage.root(), "Hold the little hill still, Phil", {.font = font}, {200.2, 100.1}));
        const Bitmap frame = snapshot();
        // Starts inside out, so that the first pixel joined sets its left and top. If no pixel is
        // purely white, as with blurred letters, left stays at 1e9 and the check on it fails.
        Box ink{1e9, 1e9, 0, 0};
        for (int i = 0; i < frame.width * frame.height; ++i) {
            const std::div_t place = std::div(i, frame.width);
            if (frame.pixels[i] == white) {
                ink = ink.joined(Box::around({place.rem / 2.0, place.quot / 2.0}, {}));
            }
        }
        EXPECT_NEAR(ink.left, text->contentBounds().left, 2.5) << font;
        EXPECT_NEAR(ink.right, text->contentBounds().right, 2.5) << font;
        EXPECT_NEAR(ink.centre().y, 100, 2.5) << font;
    }
}

TEST_F(Drawing, APictureThatWasDroppedForRoomComesBack) {
    const Node first = show(halves(red, blue));
    for (const char* backdrop : {"bgSky", "sharkSky", "sharkBG", "penguinSky", "penguinBG", "forParentsBG",
                                 "iapMenuBG", "selectScreenBG", "bgWide", "forParentsBlueBar"}) {
        const OwnedNode cover(stage.newImage("Images/UI/"s + backdrop + ".png", {840, 398}, {256, 192}));
        host().display.drawFrameOffscreen(stage);
        // From here on the picture stays hidden, so no later frame needs it while the other
        // backdrops are drawn, and it may be dropped to make room for them.
        first->alpha = 0;
        host().display.drawFrameOffscreen(stage);
    }
    // Only the alpha is set back: the node still holds the same picture, which must be drawable
    // without being asked for again.
    first->alpha = 1;
    EXPECT_TRUE(looks({60, 100}, red));
}

TEST_F(Drawing, ADownloadedPictureMustBeAWholePngOrJpegOfAModestSize) {
    // The s suffix matters on the literals with zero bytes: without it the string would end at the
    // first one. The height and the width take two bytes each, the high byte first.
    const auto jpeg = [](const std::string& heightAndWidth) {
        const std::string oneCode = "\1"s + std::string(16, '\0');
        return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') + "\xff\xc0\0\x0b\x08"s + heightAndWidth +
               "\1\1\x11\0\xff\xc4\0\x14\0"s + oneCode + "\xff\xc4\0\x14\x10"s + oneCode +
               "\xff\xda\0\x08\1\1\0\0\x3f\0\x3f\xff\xd9"s;
    };
    show(stored(jpeg("\0\x08\0\x08"s)));
    // A picture without any detail decodes to the middle level, 128. Looking at the pixel proves
    // that the file was decoded and not merely accepted.
    EXPECT_TRUE(looks({100, 100}, {128, 128, 128, 255}));

    const std::string png = platform().storage.read(Folder::resources, "Images/icon.png").value();
    EXPECT_TRUE(stored(png).id);
    // Nothing at all, a web page in place of a picture, a PNG cut off halfway, a tiny JPEG that
    // claims 28672 pixels each way, and a real PNG that is too wide. Each still yields a Picture,
    // but one whose id is false.
    for (const std::string& refused :
         {""s, "<html>"s, png.substr(0, png.size() / 2), jpeg("\x70\0\x70\0"s), encodePng(Bitmap(5000, 1))}) {
        EXPECT_FALSE(stored(refused).id) << refused.size() << " bytes";
    }
}

TEST(ScreenFit, AResizedWindowShowsTheSamePictureBetweenBars) {
    const Box visible{-64, 0, 576, 384};
    // 640 x 384 units fit 2000 x 768 pixels at a scale of min(3.125, 2) = 2. The picture is 1280
    // wide, which leaves bars of 360 at the sides.
    EXPECT_TRUE(isNear(ScreenFit(visible, {2000, 768}).toPixels.apply(Point{-64, 0}), {360, 0}));
    // Here the width decides: the scale is 0.5, the picture is 192 high and the bars are 104, so
    // its bottom lies at 104 + 192 = 296.
    EXPECT_TRUE(isNear(ScreenFit(visible, {320, 400}).toPixels.apply(Point{576, 384}), {320, 296}));
}

} // namespace
} // namespace pemberlin
