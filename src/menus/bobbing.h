// The slow rise and fall of the pictures on the centred card.
#pragma once

#include "engine/node.h"

#include <cmath>

namespace pemberlin {

struct BobbingPicture {
    Node image;
    int frame = 0;
    double initY = image->y;

    void bob() { image->y = initY + 0.75 * std::sin(++frame / 30.0); }
};

} // namespace pemberlin
