// Which character cards the strip shows, and which games each of them carries.
#pragma once

#include "core/savedData.h"
#include "engine/geometry.h"

#include <string_view>
#include <vector>

namespace pemberlin {

struct MenuDetail {
    Character character;
    std::string_view imageID; ///< ends the name of the card's picture
    int music;                ///< the number of its lessons' tune

    /// The two caption lines under the card.
    std::string_view text1{};
    std::string_view text2{};

    /// The games that are switched on, in the order of their tiles.
    std::vector<Game> lessonDetails{};
};

/// A card for every guide who has a game switched on, in the order of the strip.
std::vector<MenuDetail> setMenuDetails(const SavedData& savedData);

/// A tile's pose on its card.
struct TileOffset {
    Point at;
    double rotation;
    double scale;
};

/// `tile` counts from 0.
TileOffset tilePositionOffset(std::size_t tileCount, std::size_t tile);

} // namespace pemberlin
