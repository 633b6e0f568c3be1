// The screen's measures in stage units, and the three classes of screen that layouts tell apart.
#pragma once

#include "engine/viewport.h"

namespace pemberlin {

inline constexpr double halfW = stageSize.width / 2;
inline constexpr double halfH = stageSize.height / 2;
inline constexpr Point stageCentre{halfW, halfH};

enum class LayoutClass { tablet, phone960, wide };

/// A value that differs by class of screen: `constexpr ByLayout<double> scale{1, 0.82, 1}`, `scale[layout]`.
template <typename Value> struct ByLayout {
    Value tablet;
    Value phone960;
    Value wide;

    constexpr const Value& operator[](LayoutClass layout) const {
        if (layout == LayoutClass::tablet) {
            return tablet;
        }
        return layout == LayoutClass::phone960 ? phone960 : wide;
    }
};

struct ScreenMetrics {
    ScreenMetrics(const Device& device, const Viewport& viewport);

    /// Where the screen really ends: `screenEdgeY` lies above it when the stage is cropped.
    double screenBottom() const { return screenOriginY + screenH; }

    LayoutClass layout;

    /// The visible part of the stage, so never more than 512 x 384.
    double screenW;
    double screenH;

    /// The screen's left and top edges.
    double screenOriginX;
    double screenOriginY;

    /// Visible size minus origin: what hugs the right or the bottom is placed from these.
    double screenEdgeX;
    double screenEdgeY;

    /// The left, top and right edges of the part that no notch or system bar covers.
    double safeScreenOriginX;
    double safeScreenOriginY;
    double safeScreenEdgeX;
};

} // namespace pemberlin
