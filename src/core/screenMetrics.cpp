#include "core/screenMetrics.h"

#include <algorithm>

namespace pemberlin {
namespace {

LayoutClass layoutOf(const Device& device) {
    if (device.model == "iPad") {
        return LayoutClass::tablet;
    }
    return device.pixelHeight == 960 ? LayoutClass::phone960 : LayoutClass::wide;
}

} // namespace

ScreenMetrics::ScreenMetrics(const Device& device, const Viewport& viewport)
    : layout(layoutOf(device)), screenW(std::min(viewport.visible.width(), stageSize.width)),
      screenH(std::min(viewport.visible.height(), stageSize.height)), screenOriginX(viewport.visible.left),
      screenOriginY(viewport.visible.top), screenEdgeX(screenW - screenOriginX),
      screenEdgeY(screenH - screenOriginY), safeScreenOriginX(viewport.safe.left),
      safeScreenOriginY(viewport.safe.top), safeScreenEdgeX(viewport.safe.right) {}

} // namespace pemberlin
