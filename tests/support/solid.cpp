/*
 * Answers where pictures are solid by mapping between stage points and the pixels of their files.
 * Pictures are decoded once and kept, and the other functions build on that: a single point is
 * tested first, and the covered share repeats that test over a grid.
 */
#include "support/solid.h"

#include "host/graphics/bitmap.h"
#include "host/resourceFolder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace pemberlin {
namespace {

/// At two pixels to a unit, as the game draws it on most screens; empty when it is missing or damaged.
const Bitmap& pictureOf(const std::string& path) {
    // Lives as long as the program, and map entries do not move, so the references handed out stay
    // valid as more pictures are added.
    static std::map<std::string, Bitmap> pictures;
    auto known = pictures.find(path);
    if (known == pictures.end()) {
        static const std::string folder = findResourceFolder() + "/";
        std::string file = folder + path;
        file.insert(file.size() - std::string_view(".png").size(), "@2x");
        known = pictures.emplace(path, decodePicture(file)).first;
    }
    return known->second;
}

bool isSolid(Pixel pixel) {
    return pixel.a > 127;
}

} // namespace

bool isSolidAt(const Shown& shown, Point at) {
    const Box& box = shown.bounds;
    if (shown.image.empty() || at.x < box.left || at.x >= box.right || at.y < box.top || at.y >= box.bottom) {
        return false;
    }
    const Bitmap& bitmap = pictureOf(shown.image);
    const double turn = shown.rotation * std::numbers::pi / 180;
    const double c = std::abs(std::cos(turn));
    const double s = std::abs(std::sin(turn));
    // A w by h picture turned by an angle has an upright box of W = c*w + s*h and H = s*w + c*h;
    // this solves the two for w and h. At 30 degrees, 100 by 80 gives about 126.6 by 119.3, and
    // back again. The divisor is 0 at 45 degrees, so the turn must stay clear of that.
    const double width = (c * box.width() - s * box.height()) / (c * c - s * s);
    const double height = (c * box.height() - s * box.width()) / (c * c - s * s);
    const Point centre = box.centre();
    const double dx = at.x - centre.x;
    const double dy = at.y - centre.y;
    // The offset from the centre is turned back by the picture's rotation, then scaled so that 0
    // to 1 spans the picture.
    const double u = (dx * std::cos(turn) + dy * std::sin(turn)) / width + 0.5;
    const double v = (dy * std::cos(turn) - dx * std::sin(turn)) / height + 0.5;
    // The corners of the upright box lie outside a turned picture.
    if (u < 0 || v < 0 || u >= 1 || v >= 1) {
        return false;
    }
    return isSolid(bitmap.row(static_cast<int>(v * bitmap.height))[static_cast<int>(u * bitmap.width)]);
}

double coveredShare(const Shown& back, const std::vector<Shown>& front) {
    int count = 0;
    int covered = 0;
    constexpr double step = 0.5;
    const auto across = static_cast<int>(back.bounds.width() / step);
    const auto down = static_cast<int>(back.bounds.height() / step);
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            // Points sit in the middle of their cells: a box 10 units wide has 20 columns, the
            // first 0.25 from its left edge.
            const double x = back.bounds.left + (column + 0.5) * step;
            const double y = back.bounds.top + (row + 0.5) * step;
            if (isSolidAt(back, {x, y})) {
                ++count;
                covered += std::ranges::any_of(front,
                                               [&](const Shown& shown) {
                                                   return isSolidAt(shown, {x, y});
                                               })
                               ? 1
                               : 0;
            }
        }
    }
    // With no solid point in `back`, the share is 0 rather than a division by zero.
    return static_cast<double>(covered) / std::max(count, 1);
}

std::vector<Shown> inFrontOf(const std::vector<Shown>& scene, const Shown& back) {
    // The scene is listed from back to front and nodes are compared by identity. A `back` that is
    // not in it gives an empty list.
    const auto at = std::ranges::find_if(scene, [&](const Shown& shown) { return shown.node == back.node; });
    return {at == scene.end() ? at : std::next(at), scene.end()};
}

Box solidBounds(const Shown& shown) {
    const Bitmap& bitmap = pictureOf(shown.image);
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (isSolid(bitmap.row(y)[x])) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    // Any solid pixel makes `right` at least 1, since it is kept as one past the last solid
    // column.
    if (right == 0) {
        return {};
    }
    const Box& box = shown.bounds;
    const auto across = [&](int x) {
        // Pixel edges become stage units: in a 200 pixel wide picture shown 100 units wide, edge
        // 20 lies 10 units from the left.
        return std::lerp(box.left, box.right, static_cast<double>(x) / bitmap.width);
    };
    const auto down = [&](int y) {
        return std::lerp(box.top, box.bottom, static_cast<double>(y) / bitmap.height);
    };
    return {across(left), down(top), across(right), down(bottom)};
}

} // namespace pemberlin
