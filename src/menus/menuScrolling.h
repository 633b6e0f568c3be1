// The card strip: the title, a card for each guide and the toy box, in a row that has no end.
#pragma once

#include "menus/characterCard.h"
#include "menus/stripMotion.h"
#include "menus/titleCard.h"
#include "menus/toyBoxCard.h"

namespace pemberlin {

class CardStrip {
public:
    /// What one build of the strip shows.
    struct Contents {
        std::vector<MenuDetail> menuDetails;
        TitleCard::Label titleLabel = TitleCard::Label::play;
        std::string_view withheldToy{};
    };

    /// It heads for the title.
    CardStrip(Engine& engine, const Node& container, const Contents& contents, const SavedData& savedData);

    /// One frame of its motion, with every card put where the child is about to see it.
    void move();

    /// Whether another card has come to the middle since this was last asked. The first card always has.
    bool takeArrival();
    void repeatArrival() { prevItemIndex.reset(); }

    /// Shows the tiles of the centred card and of the next, and fades the others.
    void fadeTiles();

    /// One frame of the centred card's bobbing.
    void bob();

    bool hasGames() const { return !cards.empty(); }

    // Null when there is none.
    CharacterCard* centredCard();
    CharacterCard* cardOf(Game game);

    const Node menuGroup;
    const StripSlots slots;
    StripMotion motion;
    ToyBoxCard toyBoxCard;

private:
    void setPositions();

    TitleCard title;
    std::deque<CharacterCard> cards;
    std::optional<int> prevItemIndex; ///< the slot of the latest arrival
};

} // namespace pemberlin
