/*
 * Takes the child from the strip into a lesson along one timed chain. A tapped tile goes straight
 * to goToLevel; Play and the continue button first ask the lesson order for the next game, save
 * the new position and slide the strip to that card. goToLevel then plays the departure, raises
 * the white cover and has handOver called once the cover is opaque. Input goes off before any
 * waiting begins, and here only a failed search for a lesson turns it on again.
 */
#include "menus/lessonLaunch.h"

#include "core/analytics.h"
#include "core/inputGate.h"
#include "core/saveData.h"
#include "core/screenState.h"
#include "core/speaker.h"
#include "effects/effects.h"
#include "menus/captions.h"
#include "menus/chrome.h"
#include "menus/lessonOrder.h"
#include "menus/menuScrolling.h"
#include "menus/stripGuides.h"

namespace pemberlin {
namespace {

/// Keys of `gameSounds`, by game number.
constexpr std::array<std::string_view, gameCount> spokenNames{
    "letsCountChosen", "findTheNumber", "popIt",          "cleanUp",        "puzzlesChosen",
    "connectTheDots",  "tallyUp",       "peekABooChosen", "sequenceSolver",
};

} // namespace

LessonLaunch::LessonLaunch(const Menus::Services& services, CardStrip& strip, StripGuides& guides,
                           Captions& captions, Chrome& chrome, LessonOrder& order, HandOver handOver)
    : screens(services.screens), gate(services.gate), saveData(services.saveData), speaker(services.speaker),
      effects(services.effects), reward(services.reward), bgWhite(services.bgWhite), strip(strip),
      guides(guides), captions(captions), chrome(chrome), order(order), handOver(std::move(handOver)),
      scope(services.engine) {}

void LessonLaunch::startTile(CharacterCard& card, GameTile& tile) {
    // This moves the position in memory and not the saved one, so it can steer the continue
    // button, while Play goes back to the saved position.
    order.noteTileTap(tile.gameID);
    strip.motion.stayOnCentredCard();
    goToLevel(card, tile);
    guides.changeFace(card.detail.character, Mood::happy);
    logAnalyticEvent("Started Level " + std::string(nameOf(card.detail.character)) + " game " +
                     std::to_string(tile.number));
}

void LessonLaunch::play() {
    speaker.playClick();
    if (strip.hasGames()) {
        order.resumeSavedPosition();
        startNextLesson();
    }
}

void LessonLaunch::startNextLesson() {
    gate.makeButtonsInactive();
    screens.currentState = ScreenState::select;
    chrome.gameNextButton.fadeOut();
    // The opener is fetched now and travels with the timer, since only transitionFromToyBox finds
    // out whether there is a lesson.
    scope.after(0ms, [this, reopen = gate.opener()] { transitionFromToyBox(reopen); });
}

void LessonLaunch::transitionFromToyBox(const Callback& reopen) {
    const std::optional<Game> level = order.advance();
    CharacterCard* const card = level ? strip.cardOf(*level) : nullptr;
    if (!level || !card) {
        reopen();
        return;
    }
    // advance() has put the position into the record in memory only.
    saveData.save();
    strip.motion.slideTo(card->slot);
    scope.after(200ms, [this, card] { guides.showOnly(card->detail.character); });
    // The tile cannot be null: cardOf returns a card only if tileOf finds the game on it.
    scope.after(1200ms, [this, card, tile = card->tileOf(*level)] { goToLevel(*card, *tile); });
}

void LessonLaunch::goToLevel(CharacterCard& card, GameTile& tile) {
    screens.currentState = ScreenState::game;
    gate.makeButtonsInactive();
    // The lesson starts with no prize pending; openAfterLesson later reads these fields to choose
    // how the strip comes back.
    reward.inRewardSequence = reward.giftRewardedEnd = reward.isNotShowingProgressFill = false;
    reward.progressBeforePrize.reset();

    speaker.playClick();
    card.zoomInOn(tile, effects.animator);
    effects.particles.confetti(tile.centre());
    chrome.menuHomeButton.fadeOut();
    captions.fadeOut();
    speaker.fade(sAudio.mMenu, 0, 1000ms);
    speaker.fade(sAudio.mMenu2, 0, 1000ms);

    const LessonChoice lesson{tile.gameID, card.detail.character, tile.number, card.detail.music};
    scope.after(300ms, [this, lesson] { speaker.playVoice(spokenNames.at(indexOf(lesson.level))); });
    scope.after(500ms, [this] { guides.dismiss(); });

    bgWhite->alpha = 0;
    bgWhite->toFront();
    // The cover is opaque 1600 + 700 = 2300 ms after the choice, well after the voice and the
    // guides' exit have begun.
    scope.tween(bgWhite, 700ms, Ease::outExpo).delay(1600ms).alpha(1).then([this, lesson] {
        // The timer holds its own copy of `handOver`, which outlives the launch.
        scope.after(1ms, [handOver = handOver, lesson] { handOver(lesson); });
    });
}

} // namespace pemberlin
