#include "engine/viewport.h"

#include <algorithm>

namespace pemberlin {
namespace {

enum class ScaleMode {
    letterBox, ///< all of the stage shows, and more around it
    zoomEven,  ///< the stage fills the screen, and some of it falls outside
};

double scaleFor(const Device& device) {
    const double across = device.pixelHeight / stageSize.width;
    const double down = device.pixelWidth / stageSize.height;
    // A screen narrower than the stage, such as a window of 5:4, would lose the stage's sides, where the
    // tiles and the games' answers stand: it shows the stage's whole width instead, and more above and below.
    const bool isLong = device.pixelHeight > 1.5 * device.pixelWidth;
    const bool isNarrow = across < down;
    const ScaleMode mode = isLong || isNarrow ? ScaleMode::letterBox : ScaleMode::zoomEven;
    return mode == ScaleMode::letterBox ? std::min(across, down) : std::max(across, down);
}

} // namespace

Viewport::Viewport(const Device& device) : pixelsPerUnit(scaleFor(device)) {
    const Point centre{stageSize.width / 2, stageSize.height / 2};
    const Box screen =
        Box::around(centre, {device.pixelHeight / pixelsPerUnit, device.pixelWidth / pixelsPerUnit});
    visible = Box::around(centre, {std::min(screen.width(), widestView), screen.height()});
    safe = {std::max(visible.left, screen.left + device.unsafe.left / pixelsPerUnit),
            screen.top + device.unsafe.top / pixelsPerUnit,
            std::min(visible.right, screen.right - device.unsafe.right / pixelsPerUnit),
            screen.bottom - device.unsafe.bottom / pixelsPerUnit};
}

std::string_view Viewport::imageSuffix() const {
    return pixelsPerUnit >= 1.5 ? "@2x" : "";
}

} // namespace pemberlin
