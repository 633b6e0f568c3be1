/*
 * Has the page measure and draw lines of text, with rough averages or an empty bitmap when it
 * cannot.
 */
#include "host/web/webFonts.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace pemberlin {
namespace {

constexpr double averageAdvance = 0.5;
constexpr double averageLineHeight = 1.25;

} // namespace

double WebFonts::textWidth(std::string_view font, double size, std::string_view line) const {
    const double width = pageTextWidth(font.data(), font.size(), size, line.data(), line.size());
    // The estimate counts bytes, not characters: ten bytes at size 20 give 0.5 * 20 * 10 = 100. A
    // measured zero is kept.
    return width >= 0 ? width : averageAdvance * size * static_cast<double>(line.size());
}

double WebFonts::lineHeight(std::string_view font, double size) const {
    const double height = pageLineHeight(font.data(), font.size(), size);
    return height >= 0 ? height : averageLineHeight * size;
}

Bitmap WebFonts::render(std::string_view font, double size, const std::string& line) {
    std::array<int, 2> measured{};
    Pixel* const pixels =
        pageRenderLine(font.data(), font.size(), size, line.data(), line.size(), measured.data());
    if (pixels == nullptr) {
        return {};
    }
    Bitmap bitmap(measured[0], measured[1]);
    // The measured size decides how much is copied, so the page's buffer must hold that many
    // pixels.
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size() * sizeof(Pixel));
    std::free(pixels);
    return bitmap;
}

} // namespace pemberlin
