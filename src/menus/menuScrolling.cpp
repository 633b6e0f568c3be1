/*
 * Keeps the cards in a row without end and tells which one is in the middle. The motion holds the
 * scroll position; move() advances it by a frame and then places the cards by it, so takeArrival,
 * fadeTiles and bob go by the position that move() has left.
 */
#include "menus/menuScrolling.h"

#include "engine/engine.h"

#include <algorithm>

namespace pemberlin {

CardStrip::CardStrip(Engine& engine, const Node& container, const Contents& contents,
                     const SavedData& savedData)
    : menuGroup(engine.stage.newGroup(container)), slots(static_cast<int>(contents.menuDetails.size())),
      motion(engine, menuGroup, slots), toyBoxCard(engine, menuGroup, savedData, contents.withheldToy),
      title(engine, menuGroup, contents.titleLabel) {
    for (const MenuDetail& detail : contents.menuDetails) {
        // Slots count from 1. The deque keeps each card where it is while more are added, so
        // pointers to cards hold.
        cards.emplace_back(engine, menuGroup, static_cast<int>(cards.size()) + 1, detail, savedData);
    }
    setPositions();
}

void CardStrip::move() {
    motion.step();
    setPositions();
}

bool CardStrip::takeArrival() {
    // The exchange stores the new slot and yields the old one. An empty optional differs from any
    // slot, so the first call returns true.
    return std::exchange(prevItemIndex, motion.centredSlot()) != motion.centredSlot();
}

void CardStrip::fadeTiles() {
    const int centred = motion.centredSlot();
    for (CharacterCard& card : cards) {
        // With slot 2 in the middle the tiles of 2 and 3 show; with the toy box there, those of
        // every card.
        const bool isShown = card.slot == centred || card.slot == centred + 1 || centred == slots.lapLength();
        card.fadeTiles(isShown ? 1 : 0);
    }
}

void CardStrip::bob() {
    if (CharacterCard* const card = centredCard()) {
        card->bob();
    } else if (motion.centredSlot() <= titleSlot) {
        title.bob();
    }
}

CharacterCard* CardStrip::centredCard() {
    const auto found = std::ranges::find(cards, motion.centredSlot(), &CharacterCard::slot);
    return found == cards.end() ? nullptr : &*found;
}

CharacterCard* CardStrip::cardOf(Game game) {
    const auto found = std::ranges::find_if(cards, [game](CharacterCard& card) { return card.tileOf(game); });
    return found == cards.end() ? nullptr : &*found;
}

void CardStrip::setPositions() {
    const auto xOf = [this](int slot) {
        return StripSlots::cardX(slots.placeOfCard(slot, motion.centredPlace()));
    };
    for (const CharacterCard& card : cards) {
        card.group->x = xOf(card.slot);
    }
    toyBoxCard.group()->x = xOf(slots.lapLength());
    title.setVisible(!motion.hasLeftTitleBehind());
}

} // namespace pemberlin
