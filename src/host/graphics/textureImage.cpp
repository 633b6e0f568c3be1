#include "host/graphics/textureImage.h"

#include <algorithm>
#include <bit>
#include <span>

namespace pemberlin {
namespace {

/// Down to a sixteenth of the size.
constexpr int halvings = 4;

/// Of transparent pixels, kept so that edges stay soft when the picture is turned or shrunk.
constexpr int margin = 4;

struct Area {
    int left;
    int top;
    int right;
    int bottom;
};

/// Nothing for a picture that is transparent all over.
std::optional<Area> visibleArea(const Bitmap& picture) {
    const auto shows = [](Pixel pixel) { return pixel.a != 0; };
    Area area{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y) {
        const std::span row(picture.row(y), picture.width);
        const auto first = std::ranges::find_if(row, shows);
        if (first != row.end()) {
            const auto last = std::find_if(row.rbegin(), row.rend(), shows).base();
            area = {std::min(area.left, static_cast<int>(first - row.begin())), std::min(area.top, y),
                    std::max(area.right, static_cast<int>(last - row.begin())), y + 1};
        }
    }
    if (area.right == 0) {
        return std::nullopt;
    }
    return Area{std::max(area.left - margin, 0), std::max(area.top - margin, 0),
                std::min(area.right + margin, picture.width), std::min(area.bottom + margin, picture.height)};
}

/// A length that halves exactly at every level. It is never a power of two, since software OpenGL would stop
/// to compile other shaders for such a texture.
int paddedLength(int length) {
    constexpr unsigned unit = 1U << halvings;
    unsigned padded = (static_cast<unsigned>(length) + unit - 1) / unit * unit;
    while (std::has_single_bit(padded)) {
        padded += unit;
    }
    return static_cast<int>(padded);
}

/// The padding repeats the area's last row and column.
Bitmap paddedCopy(const Bitmap& picture, Area area) {
    const int width = area.right - area.left;
    Bitmap copy(paddedLength(width), paddedLength(area.bottom - area.top));
    for (int y = 0; y < copy.height; ++y) {
        const Pixel* const source = picture.row(std::min(area.top + y, area.bottom - 1)) + area.left;
        std::fill_n(std::copy_n(source, width, copy.row(y)), copy.width - width, source[width - 1]);
    }
    return copy;
}

Pixel mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto of = [&](std::uint8_t Pixel::*level) {
        return static_cast<std::uint8_t>((p.*level + q.*level + r.*level + s.*level + 2) / 4);
    };
    return {of(&Pixel::r), of(&Pixel::g), of(&Pixel::b), of(&Pixel::a)};
}

Bitmap halved(const Bitmap& large) {
    Bitmap small(large.width / 2, large.height / 2);
    for (int y = 0; y < small.height; ++y) {
        const Pixel* upper = large.row(2 * y);
        const Pixel* lower = large.row(2 * y + 1);
        for (Pixel& pixel : std::span(small.row(y), small.width)) {
            pixel = mean(upper[0], upper[1], lower[0], lower[1]);
            upper += 2;
            lower += 2;
        }
    }
    return small;
}

double fraction(int part, int whole) {
    return static_cast<double>(part) / whole;
}

} // namespace

TextureImage prepareTexture(const Bitmap& picture, Mipmaps mipmaps) {
    const std::optional<Area> visible = visibleArea(picture);
    if (!visible) {
        return {};
    }
    // A picture of one colour, such as the white cover, needs only one pixel.
    const bool isPlain =
        std::ranges::adjacent_find(picture.pixels, std::not_equal_to()) == picture.pixels.end();
    const Area kept = isPlain ? Area{0, 0, 1, 1} : *visible;

    TextureImage image;
    const Bitmap& largest = image.levels.emplace_back(paddedCopy(picture, kept));
    image.shape = {
        .whole = {picture.width, picture.height},
        .part = {fraction(visible->left, picture.width), fraction(visible->top, picture.height),
                 fraction(visible->right, picture.width), fraction(visible->bottom, picture.height)},
        .used = {fraction(kept.right - kept.left, largest.width),
                 fraction(kept.bottom - kept.top, largest.height)},
        .isOpaque = std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.a == 255; }),
    };
    for (int level = 0; mipmaps == Mipmaps::with && level < halvings; ++level) {
        image.levels.push_back(halved(image.levels.back()));
    }
    return image;
}

TextureImage preparePictureTexture(const Bitmap& picture) {
    // Only backdrops are wider, and they are never shown much below their size.
    constexpr int widestWithMipmaps = 1500;
    return prepareTexture(picture, picture.width > widestWithMipmaps ? Mipmaps::without : Mipmaps::with);
}

} // namespace pemberlin
