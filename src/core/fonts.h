// The two font roles.
#pragma once

#include "engine/platform.h"

#include <string>

namespace pemberlin {

struct FontList {
    std::string bigSky;       ///< the card strip's captions
    std::string kindergarten; ///< the parental gate and the parents' menu
};

/// Android names a font by its file, every other platform by its family.
inline FontList loadFonts(const Device& device) {
    if (device.platformName == "Android") {
        return {"Quicksand-Bold.ttf", "Andika-Regular.ttf"};
    }
    return {"Quicksand", "Andika"};
}

} // namespace pemberlin
