#include "core/screenMetrics.h"

#include <algorithm>

namespace pemberlin {
namespace {

LayoutClass layoutOf(const Device& device, const Viewport& viewport) {
    if (device.model == "iPad") {
        return LayoutClass::tablet;
    }
    if (device.pixelHeight == 960) {
        return LayoutClass::phone960;
    }
    // The wide layouts are made for a screen that shows more beside the stage, and would put a game's right
    // side off one that shows no more across than the stage, such as a 4:3 tablet that is no iPad. That gets
    // the layout made for the shape nearest its own: the tablet's 4:3 or the small phone's 3:2.
    if (viewport.visible.width() <= stageSize.width) {
        constexpr double betweenTheShapes = (4.0 / 3 + 3.0 / 2) / 2;
        const bool isNearerThreeByTwo =
            viewport.visible.width() / viewport.visible.height() > betweenTheShapes;
        return isNearerThreeByTwo ? LayoutClass::phone960 : LayoutClass::tablet;
    }
    return LayoutClass::wide;
}

} // namespace

ScreenMetrics::ScreenMetrics(const Device& device, const Viewport& viewport)
    : layout(layoutOf(device, viewport)), screenW(std::min(viewport.visible.width(), stageSize.width)),
      screenH(std::min(viewport.visible.height(), stageSize.height)), screenOriginX(viewport.visible.left),
      screenOriginY(viewport.visible.top), screenEdgeX(screenW - screenOriginX),
      screenEdgeY(screenH - screenOriginY), safeScreenOriginX(viewport.safe.left),
      safeScreenOriginY(viewport.safe.top), safeScreenEdgeX(viewport.safe.right) {}

} // namespace pemberlin
