// What sets the three guides apart: their parts, their brows and lids, and where they stand.
#pragma once

#include "core/games.h"
#include "core/screenMetrics.h"

#include <span>
#include <string_view>

namespace pemberlin {

enum class PuppetPart { tail, body, blink, smile, eyes, pupils, underLids, leftBrow, rightBrow, nose };

inline constexpr std::size_t puppetPartCount = 10;

struct PuppetPicture {
    PuppetPart part;
    std::string_view image;
    Size size;
    Point at; ///< from the puppet's origin
};

/// A puppet's position is that of the bottom centre of its figure.
struct PuppetLayout {
    double origScale;
    double waitingX;
    Point normal;
};

struct PuppetDesign {
    std::span<const PuppetPicture> pictures; ///< back to front
    double happyLeftBrowLift;
    double happyRightBrowLift;
    double happyRightBrowRotation;

    /// Whether the under-lids show in surprise only, or in all but surprise.
    bool underLidsShowSurprise;

    ByLayout<PuppetLayout> layouts;
};

const PuppetDesign& designOf(Character character);

} // namespace pemberlin
