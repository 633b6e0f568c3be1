// The fonts that ship, measured and drawn by the page's canvas, which loaded them from the site before the
// game started.
#pragma once

#include "host/graphics/lettering.h"

namespace pemberlin {

extern "C" {
/// Negative when the page has no such font.
__attribute__((import_module("page"), import_name("textWidth"))) double
pageTextWidth(const char* font, std::size_t fontLength, double size, const char* line,
              std::size_t lineLength);
__attribute__((import_module("page"), import_name("lineHeight"))) double
pageLineHeight(const char* font, std::size_t fontLength, double size);

/// Premultiplied pixels that the caller frees, with their width and height written to `measured`; null
/// when the line cannot be drawn.
__attribute__((import_module("page"), import_name("renderLine"))) Pixel*
pageRenderLine(const char* font, std::size_t fontLength, double size, const char* line,
               std::size_t lineLength, int* measured);
}

/// A font is named by its file or by its family, as on the desktop. One that the page lacks measures like
/// an average font.
class WebFonts final : public Lettering {
public:
    double textWidth(std::string_view font, double size, std::string_view line) const;
    double lineHeight(std::string_view font, double size) const;
    Bitmap render(std::string_view font, double size, const std::string& line) override;
};

} // namespace pemberlin
