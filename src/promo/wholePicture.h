// Tells a picture file that arrived whole from an error page, a cut answer or nothing at all.
#pragma once

#include <string_view>

namespace pemberlin {

/// A PNG whose chunks run from its header to its end, or a JPEG from its first marker to its last.
bool isWholePicture(std::string_view bytes);

} // namespace pemberlin
