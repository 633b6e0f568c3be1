/*
 * Brings a guide on after a short delay that hiding cancels, and keeps the white picture above the
 * guide shown.
 */
#include "menus/stripGuides.h"

namespace pemberlin {

StripGuides::StripGuides(Engine& engine, Guides& guides, Node bgWhite)
    : guides(guides), bgWhite(std::move(bgWhite)), scope(engine) {
    for (CharacterController& guide : guides) {
        guide.setupGameCharacter();
    }
}

void StripGuides::bringOn(Character character) {
    if (!showSelectScreenChar) {
        return;
    }
    // Also cancels the entrance of an earlier card, so when cards pass quickly only the last one's
    // guide comes on.
    hide();
    newCharTimer =
        scope.sequence().after(130ms, [this, character] { show(character); }).after(820ms, [this, character] {
            changeFace(character, Mood::happy);
        });
}

void StripGuides::showOnly(Character character) {
    guides.hideAll();
    show(character);
}

void StripGuides::hide() {
    newCharTimer.cancel();
    guides.hideAll();
}

void StripGuides::dismiss() {
    hide();
    scope.after(150ms, [this] {
        for (CharacterController& guide : guides) {
            guide.removeGameCharacter();
        }
    });
}

void StripGuides::show(Character character) {
    guides[character].showGameCharacter(Stance::strip);
    guides[character].gameCharToFront();
    // The guide has just been raised to the front, so the white picture must follow to stay above
    // it.
    bgWhite->toFront();
}

} // namespace pemberlin
