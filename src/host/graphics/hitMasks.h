// The pictures' hit masks: made from their pixels, and kept beside them as small bitmap files, so that a
// host knows where a picture shows before it has decoded it.
#pragma once

#include "engine/hitMask.h"
#include "host/graphics/bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace pemberlin {

/// Nothing when the picture shows all over, where its box serves as well.
std::optional<HitMask> makeHitMask(const Bitmap& picture);

/// A portable bitmap ("P4"), set bits where the picture shows.
std::string encodeHitMask(const HitMask& mask);
std::optional<HitMask> decodeHitMask(std::string_view file);

/// The mask's file of a picture: "Images/apple.pbm" for "Images/apple.png", and for its "@2x" too.
std::string hitMaskPath(std::string_view picturePath);

} // namespace pemberlin
