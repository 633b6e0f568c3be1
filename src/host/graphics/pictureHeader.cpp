/*
 * Reads a picture's size from the first bytes of a PNG, or by walking through the segments of a
 * JPEG, without decoding any pixels. Both ways end in `affordable`, which turns away empty and
 * oversized pictures. Any other kind of file gives nothing.
 */
#include "host/graphics/pictureHeader.h"

#include "host/file.h"

namespace pemberlin {
namespace {

constexpr std::size_t longestSide = 4096;
constexpr std::size_t mostPixels = std::size_t{2048} * 2048;

std::optional<PixelSize> affordable(std::size_t width, std::size_t height) {
    // The sides are checked before they are multiplied, so the product cannot overflow.
    if (width == 0 || height == 0 || width > longestSide || height > longestSide ||
        width * height > mostPixels) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> jpegSize(const File& file) {
    constexpr int mostSegments = 256;
    std::size_t offset = 2;
    for (int count = 0; count < mostSegments; ++count) {
        const std::string segment = file.read(offset, 9);
        const std::size_t marker = bigEndian(segment, 0, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            return affordable(bigEndian(segment, 7, 2), bigEndian(segment, 5, 2));
        }
        // Only tables and notes may come first. A decoder might read any other segment differently from us,
        // and find another size behind it.
        const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
        const bool isNote = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
        if (!isTable && !isNote) {
            break;
        }
        // A segment's length counts its own two bytes but not the marker's: a length of 16 moves
        // the offset by 18.
        offset += 2 + bigEndian(segment, 2, 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelSize> checkedPictureSize(const std::string& path) {
    using namespace std::string_view_literals;
    const File file(path);
    const std::string header = file.read(0, 24);
    // The `sv` matters: a plain literal would end at its first zero byte.
    if (header.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) {
        return affordable(bigEndian(header, 16, 4), bigEndian(header, 20, 4));
    }
    return header.starts_with("\xff\xd8") ? jpegSize(file) : std::nullopt;
}

} // namespace pemberlin
