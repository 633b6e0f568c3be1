/*
 * Decides from the switched-on games which cards and tiles the strip gets, and where each tile
 * sits on its card.
 */
#include "menus/menuDetails.h"

namespace pemberlin {

std::vector<MenuDetail> setMenuDetails(const SavedData& savedData) {
    std::vector<MenuDetail> menuDetails{
        {Character::shark, "Shark", 1},
        {Character::cat, "Cat", 2},
        {Character::penguin, "Penguin", 3},
    };
    for (MenuDetail& card : menuDetails) {
        for (const Game game : gamesOf(card.character)) {
            if (savedData.isSwitchedOn(game)) {
                card.lessonDetails.push_back(game);
            }
        }
    }
    // A guide without games loses the card here, before CardStrip numbers the slots, so the row
    // has no gap.
    std::erase_if(menuDetails, [](const MenuDetail& card) { return card.lessonDetails.empty(); });
    return menuDetails;
}

TileOffset tilePositionOffset(std::size_t tileCount, std::size_t tile) {
    static constexpr std::array<std::array<TileOffset, 3>, 3> tilePositionOffsets{{
        {{{{20, -8}, 0, 1}}},
        {{{{-30, -58}, 0, 0.63}, {{43, 62}, 0, 0.63}}},
        // Clear of the guide, who stands at the bottom left.
        {{{{-45, -58}, 2, 0.63}, {{95, -58}, -3, 0.63}, {{29, 62}, 2, 0.63}}},
    }};
    // `tile` must be below `tileCount`: past a row's own tiles stand zeros, with a scale of 0. The
    // second of two tiles is row 1, entry 1, at (43, 62).
    return tilePositionOffsets.at(tileCount - 1).at(tile);
}

} // namespace pemberlin
