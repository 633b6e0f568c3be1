/*
 * Checks a picture's framing without decoding it: a PNG is walked chunk by chunk, while a JPEG is
 * judged by its first and last bytes alone. The chunk checksums are stepped over, not verified.
 */
#include "promo/wholePicture.h"

#include <cstdint>

namespace pemberlin {
namespace {

using namespace std::string_view_literals;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) {
        // The cast matters where char is signed: a byte such as 0xFF would otherwise set all the
        // higher bits. The bytes 0, 0, 1, 2 give 258.
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

bool isWholePng(std::string_view bytes) {
    constexpr std::size_t signatureSize = 8;
    constexpr std::size_t frame = 12; // length, type and checksum around each chunk's data
    constexpr std::uint32_t headerLength = 13;
    bool hasPixels = false;
    for (std::size_t at = signatureSize; bytes.size() - at >= frame;) {
        const std::size_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Compared by subtraction, so a huge length cannot overflow, and `at` never passes the
        // end.
        if (length > bytes.size() - at - frame) {
            return false;
        }
        if (at == signatureSize && (type != "IHDR" || length != headerLength ||
                                    bigEndian(bytes, at + 8) == 0 || bigEndian(bytes, at + 12) == 0)) {
            return false;
        }
        hasPixels = hasPixels || type == "IDAT";
        at += frame + length;
        if (type == "IEND") {
            return hasPixels && at == bytes.size();
        }
    }
    return false;
}

} // namespace

bool isWholePicture(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv)) {
        return isWholePng(bytes);
    }
    // The size test keeps the two markers from sharing a byte, as they would in FF D8 FF D9.
    return bytes.size() > 4 && bytes.starts_with("\xff\xd8\xff"sv) && bytes.ends_with("\xff\xd9"sv);
}

} // namespace pemberlin
