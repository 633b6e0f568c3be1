// How the stage lies on a device's screen.
#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"

#include <string_view>

namespace pemberlin {

inline constexpr Size stageSize{512, 384};

/// The backdrops' width. A screen that would show more gets bars at its sides instead.
inline constexpr double widestView = 840;

struct Viewport {
    explicit Viewport(const Device& device);

    /// "@2x" where the finer pictures are used, else empty.
    std::string_view imageSuffix() const;

    double pixelsPerUnit;
    Box visible; ///< all that the screen shows, in stage units; it may reach beyond the stage, or crop it
    Box safe;    ///< the part of it that nothing covers
};

} // namespace pemberlin
