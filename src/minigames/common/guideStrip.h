// The broad touch area over the guide that repeats the prompt in Tally Up and What's Missing.
#pragma once

#include "core/screenMetrics.h"

namespace pemberlin {

inline constexpr Size guideStripSize{150, 300};
inline constexpr ByLayout<Point> guideStripPlaces{
    {halfW - 145, halfH + 30}, {halfW - 146, halfH + 30}, {halfW - 190, halfH + 30}};

} // namespace pemberlin
