// Lines of text as pixels, for the renderer: from the font files on the desktop, from the browser's text in a
// page.
#pragma once

#include "host/graphics/bitmap.h"

#include <string>
#include <string_view>

namespace pemberlin {

class Lettering {
public:
    Lettering() = default;
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;
    virtual ~Lettering() = default;

    /// A line in white, as high as the font's line height; `size` is in pixels. Empty when it cannot be
    /// rendered.
    virtual Bitmap render(std::string_view font, double size, const std::string& line) = 0;
};

} // namespace pemberlin
