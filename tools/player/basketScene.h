// A turn of Pick 'em Up as it is seen on the screen.
#pragma once

#include "player/player.h"

namespace pemberlin {

struct BasketScene {
    explicit BasketScene(const Harness& game);

    std::optional<Box> basket; ///< once it shows
    int asked = 0;             ///< in the thought bubble; 0 while that is empty
    int count = 0;             ///< on the basket
    std::vector<Shown> loose;  ///< the items that are clear above the basket
};

} // namespace pemberlin
