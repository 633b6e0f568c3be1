// Looks at a picture file before it is trusted to a decoder.
#pragma once

#include <optional>
#include <string>

namespace pemberlin {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Nothing unless the file is a PNG or a JPEG of a size that the game can afford to decode.
std::optional<PixelSize> checkedPictureSize(const std::string& path);

} // namespace pemberlin
