// Where the game's screen lies in a window of any size: as large as fits, undistorted, in the middle.
#pragma once

#include "engine/geometry.h"
#include "engine/input.h"
#include "host/graphics/pictureHeader.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pemberlin {

struct ScreenFit {
    /// `visible` is the part of the stage that the screen shows.
    ScreenFit(const Box& visible, PixelSize window)
        : pixelsPerUnit(std::min(window.width / visible.width(), window.height / visible.height())),
          size{static_cast<int>(std::lround(visible.width() * pixelsPerUnit)),
               static_cast<int>(std::lround(visible.height() * pixelsPerUnit))},
          left((window.width - size.width) / 2), top((window.height - size.height) / 2),
          toPixels(
              Transform::placing({left - visible.left * pixelsPerUnit, top - visible.top * pixelsPerUnit}, 0,
                                 pixelsPerUnit, pixelsPerUnit)) {}

    double pixelsPerUnit;
    PixelSize size;
    int left;
    int top;
    Transform toPixels; ///< from the stage to the window

    /// Where a touch at a pixel of the window lies on the screen. No touch begins on the bars beside the
    /// screen, and none leaves it.
    std::optional<Point> touchAt(Point pixel, TouchPhase phase, const Box& visible) const {
        const Point at = toPixels.inverse().apply(pixel);
        const Point onScreen{std::clamp(at.x, visible.left, visible.right),
                             std::clamp(at.y, visible.top, visible.bottom)};
        if (phase == TouchPhase::began && distance(at, onScreen) >= 1) {
            return std::nullopt;
        }
        return onScreen;
    }
};

} // namespace pemberlin
