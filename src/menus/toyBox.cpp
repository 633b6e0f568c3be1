/*
 * Runs the toy box from opening to closing, including a toy taken out of it and the reveal of a
 * prize. The screen state tells whether the box is open, and currentUnlockable holds the toy that
 * is out. Stepping back therefore has two levels: it first returns the toy, and only without one
 * does it close the box. Opening, closing and moving a toy turn input off for a time, and the
 * reveal ends by turning it on.
 */
#include "menus/toyBox.h"

#include "core/inputGate.h"
#include "core/screenState.h"
#include "core/speaker.h"
#include "effects/effects.h"
#include "menus/chrome.h"
#include "menus/menuScrolling.h"

#include <cmath>

namespace pemberlin {
namespace {

bool isInBoxArea(Point tap) {
    return std::abs(tap.x - halfW) < 170 && std::abs(tap.y - halfH) < 130;
}

} // namespace

ToyBox::ToyBox(const Menus::Services& services, CardStrip& strip, Chrome& chrome)
    : engine(services.engine), screens(services.screens), gate(services.gate), speaker(services.speaker),
      effects(services.effects), reward(services.reward), strip(strip), card(strip.toyBoxCard),
      chrome(chrome), scope(engine) {}

bool ToyBox::isOpen() const {
    return screens.currentState == ScreenState::toyBox;
}

bool ToyBox::offersContinue() const {
    return reward.hasPlayedAGame && strip.hasGames();
}

void ToyBox::open() {
    // Matches the 800 ms swing of the card, so a change to one calls for the same change to the
    // other.
    gate.closeFor(scope, 800ms);
    screens.currentState = ScreenState::toyBox;
    strip.motion.stayOnCentredCard();
    swingOpen();
    chrome.gameNextButton.fade(offersContinue());
    chrome.menuHomeButton.fadeIn();
}

// Unlike open, this leaves the state alone until finishReveal, so isOpen is false and toyAt finds
// nothing while the toy pops.
void ToyBox::openToyBox() {
    swingOpen();
    scope.sequence().after(1300ms, [this] { popNewToy(); }).after(100ms, [this] { finishReveal(); });
}

void ToyBox::tap(Point at) {
    if (!isInBoxArea(at)) {
        back();
    } else if (Toy* const toy = toyAt(at); toy && currentUnlockable) {
        // Whichever earned toy was hit, the one that is out plays, so a second cannot be taken out
        // meanwhile.
        currentUnlockable->play();
    } else if (toy) {
        enlarge(*toy);
    }
}

void ToyBox::back() {
    if (currentUnlockable) {
        endStarburstSelect(*currentUnlockable);
    } else {
        close();
    }
}

// The state changes at once although the card goes on shrinking, so isOpen is already false during
// the swing.
void ToyBox::closeInPassing() {
    speaker.crossFadeToStripMusic();
    card.close();
    screens.currentState = ScreenState::select;
}

Toy* ToyBox::toyAt(Point tap) const {
    return isOpen() && isInBoxArea(tap) ? card.earnedToyAt(tap) : nullptr;
}

void ToyBox::swingOpen() {
    speaker.crossFadeToToyBoxMusic();
    card.open(effects.animator);
    speaker.playEffect("corner");
}

void ToyBox::close() {
    gate.closeFor(scope, 800ms);
    closeInPassing();
    isComingFromGame = false;
    chrome.menuHomeButton.fadeIn();
}

void ToyBox::enlarge(Toy& toy) {
    gate.closeFor(scope, 300ms);
    speaker.playClick();
    chrome.gameNextButton.fadeOut();
    chrome.menuHomeButton.fadeOut();
    chrome.gameReplayButtonMenu.fadeIn();
    card.fadeOutToysBut(toy);
    currentUnlockable.emplace(engine, effects.animator, speaker, card.group(), toy);
}

void ToyBox::endStarburstSelect(EnlargedToy& enlarged) {
    gate.makeButtonsInactive();
    if (offersContinue()) {
        chrome.gameNextButton.fadeIn().delay(700ms);
    }
    chrome.menuHomeButton.fadeIn().delay(700ms);
    chrome.gameReplayButtonMenu.fadeOut();

    // Whoever turns input off after this, for a lesson say, keeps it off.
    enlarged.putBack([this, reopen = gate.opener()] {
        card.fadeInToys();
        // The toys take 500 ms to fade back in, and input waits for that.
        scope.after(500ms, reopen);
        currentUnlockable.reset();
    });
}

void ToyBox::popNewToy() {
    // If no toy has this name, nothing pops, but finishReveal still follows and gives input back.
    Toy* const toy = card.toyNamed(reward.currentRewardUnlocked);
    if (!toy) {
        return;
    }
    // From now on the toy can be tapped and takes part in the fades of the card.
    toy->unlocked = true;
    // Read before the tweens start, because the toy overshoots by 0.25 and must come back to
    // exactly this scale. The two tweens end after 160 and 400 ms.
    const double origScale = toy->actor->xScale;
    scope.tween(toy->actor.node, 160ms, Ease::inExpo).alpha(1).scale(origScale + 0.25);
    scope.tween(toy->actor.node, 240ms, Ease::outExpo).delay(160ms).scale(origScale);
    scope.after(100ms, [this, toy] {
        toy->silhouette->alpha = 0;
        effects.particles.confetti(toy->actor->contentPosition());
        speaker.playPop();
    });
}

void ToyBox::finishReveal() {
    screens.currentState = ScreenState::toyBox;
    isComingFromGame = true;

    // The prize has arrived. No later opening of the strip may celebrate it again.
    reward.inRewardSequence = reward.giftRewardedEnd = false;

    chrome.menuHomeButton.fadeIn();
    chrome.gameNextButton.fadeIn().delay(500ms);
    // Later than the continue button, which only starts to fade in at 500 ms.
    gate.openAfter(scope, 1200ms);
}

} // namespace pemberlin
