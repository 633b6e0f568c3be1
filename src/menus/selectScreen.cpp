/*
 * Builds one strip with its guides, captions and toy box, and runs it frame by frame until it is
 * thrown away. openOnTitle or openAfterLesson starts the frame listener, which moves the strip,
 * derives the screen state from it and calls arriveAt when another slot comes to the middle.
 * arriveAt sets captions, guide and buttons to suit that slot. Input goes off when an opening
 * starts, and after a lesson the reward state decides what follows: plain browsing, the toy box,
 * or a rising progress bar and then the toy box.
 */
#include "menus/selectScreen.h"

#include "core/fonts.h"
#include "core/inputGate.h"
#include "core/saveData.h"
#include "core/screenState.h"
#include "effects/effects.h"
#include "menus/chrome.h"

namespace pemberlin {
namespace {

constexpr double offScreen = 1000;

CardStrip::Contents contentsOf(const Menus::Services& services, TitleCard::Label titleLabel) {
    const RewardState& reward = services.reward;
    // While a prize is pending, its toy is named as the one to withhold from the strip's toy box.
    // The view points into `reward`, so that string must not change while the view is read.
    return {setMenuDetails(services.saveData.savedData), titleLabel,
            reward.giftRewardedEnd ? std::string_view(reward.currentRewardUnlocked) : ""};
}

} // namespace

SelectScreen::SelectScreen(const Menus::Services& services, const MenuNeighbours& neighbours, Chrome& chrome,
                           LessonOrder& order, TitleCard::Label titleLabel, LessonLaunch::HandOver handOver)
    : neighbours(neighbours), screens(services.screens), gate(services.gate), reward(services.reward),
      chrome(chrome), bgWhite(services.bgWhite), mainContainer(services.engine.stage.newGroup()),
      strip(services.engine, mainContainer, contentsOf(services, titleLabel), services.saveData.savedData),
      captions(services.engine, mainContainer, services.device, services.listOfFonts.bigSky),
      guides(services.engine, services.effects.guides, bgWhite), toyBox(services, strip, chrome),
      launch(services, strip, guides, captions, chrome, order, std::move(handOver)),
      touch(services, strip, guides, toyBox, launch),
      rise(services.engine, services.saveData, services.speaker, services.effects.particles),
      scope(services.engine) {
    mainContainer->x = offScreen;

    // Stacked once, here: a card that comes to the middle later must not rise above the parental gate.
    neighbours.raisePromo();
    chrome.toFront();
    services.effects.layer.ensure();
    services.effects.layer.raise();
    // The cover goes up last, to lie over the chrome and the effects raised just before.
    bgWhite->toFront();
}

void SelectScreen::openOnTitle() {
    screens.currentState = ScreenState::title;
    startMoving();
    // Input comes on only when the slide has ended.
    scope.tween(mainContainer, 700ms, Ease::outExpo).x(0).then(gate.opener());
}

void SelectScreen::openAfterLesson(Game level) {
    screens.currentState = ScreenState::select;
    startMoving();
    mainContainer->x = 0;
    strip.motion.transitioningMenuGame = true;

    CharacterCard* const card = strip.cardOf(level);
    GameTile* const tile = card ? card->tileOf(level) : nullptr;
    Callback selectScreenOpened = gate.opener();
    // Only this branch keeps the gate's opener. Both prize branches replace it, so the end of the
    // cover's fade does not itself turn input on.
    if (!reward.giftRewardedEnd) {
        reward.inRewardSequence = false; // the lesson may have been left with its prize still on show
        strip.motion.springTo(card ? card->slot : titleSlot);
    } else if (reward.isNotShowingProgressFill || !tile || !reward.progressBeforePrize) {
        strip.motion.springTo(leftToyBoxSlot);
        selectScreenOpened = [this] {
            guides.showSelectScreenChar = false;
            toyBox.openToyBox();
        };
    } else {
        strip.motion.springTo(card->slot);
        card->standZoomedOn(*tile);
        // The prize has already saved the new stage: the bar rises to it from the one before.
        tile->bar().show({*reward.progressBeforePrize});
        reward.progressBeforePrize.reset();
        selectScreenOpened = [this, card, tile] { celebrateNewStage(*card, *tile); };
    }

    bgWhite->toFront();
    scope.tween(bgWhite, 700ms, Ease::outExpo).alpha(0).then([this, selectScreenOpened] {
        strip.motion.transitioningMenuGame = false;
        selectScreenOpened();
    });
}

void SelectScreen::back() {
    if (toyBox.isOpen()) {
        toyBox.back();
    } else {
        chrome.menuHomeButton.fadeOut();
        touch.stepHome();
    }
}

void SelectScreen::goToNextLevelFromToyBox() {
    chrome.menuHomeButton.fadeOut();
    toyBox.closeInPassing();
    launch.startNextLesson();
}

void SelectScreen::leave() {
    // Stopped first, because another frame could arrive at the title and slide its buttons in
    // again.
    moving.cancel();
    guides.dismiss();
    scope.tween(mainContainer, 700ms, Ease::outExpo).x(mainContainer->contentWidth() + offScreen);
    chrome.menuHomeButton.fadeOut();
    chrome.gameNextButton.fadeOut();
    showTitleButtons(false);
}

void SelectScreen::startMoving() {
    gate.makeButtonsInactive();
    // A second listener left running would step the strip twice a frame.
    moving.cancel();
    moving = scope.everyFrame([this] { positionMenu(); });
}

void SelectScreen::positionMenu() {
    strip.move();
    ScreenState& state = screens.currentState;
    // Going on would let an arrival bring back the captions and guide that goToLevel is sending
    // off.
    if (state == ScreenState::game) {
        return; // a tile is chosen, and its card only glides to rest
    }
    if (state == ScreenState::title || state == ScreenState::select) {
        // `state` is a reference, so this changes the state that the dispatcher reads. The toy box
        // and parental states are left alone.
        state = strip.motion.itemIndex() > titleSlot ? ScreenState::select : ScreenState::title;
    }

    const int centredSlot = strip.motion.centredSlot();
    // True once for each change of slot, so the fades in arriveAt are not started anew every
    // frame.
    if (strip.takeArrival()) {
        arriveAt(centredSlot);
    }
    strip.bob();
    if (centredSlot <= titleSlot) {
        chrome.pulseNextButton();
    }
}

void SelectScreen::arriveAt(int slot) {
    const CharacterCard* const card = strip.centredCard();
    strip.fadeTiles();
    captions.showFor(card ? &card->detail : nullptr);

    // A guide stays while its card is only held aside by the finger to peep at the title.
    if (card) {
        guides.bringOn(card->detail.character);
    } else if (slot != titleSlot || strip.motion.itemIndex() <= titleSlot) {
        guides.hide();
    }

    const bool isAtLeftToyBox = slot == leftToyBoxSlot;
    const bool isAtOpenToyBox = strip.slots.isToyBox(slot) && toyBox.isOpen();
    showTitleButtons(slot == titleSlot);
    // While a prize is pending only the left toy box has the home button; otherwise every slot but
    // the title has it.
    chrome.menuHomeButton.fade(isAtLeftToyBox || (slot != titleSlot && !reward.giftRewardedEnd));
    // The left toy box can offer to continue even when closed, any other only while open, and
    // neither before the reward sequence is over.
    chrome.gameNextButton.fade((isAtLeftToyBox || isAtOpenToyBox) && toyBox.offersContinue() &&
                               !reward.inRewardSequence);
}

void SelectScreen::showTitleButtons(bool areShown) {
    chrome.slideForParentsButton(areShown);
    if (areShown) {
        neighbours.slideInPromo();
    } else {
        neighbours.slideOutPromo();
    }
}

void SelectScreen::celebrateNewStage(CharacterCard& card, GameTile& tile) {
    rise.transitionProgressBar(card, tile);
    // The bar rises for 700 ms and sparks for 600 ms, so both are done before the guide goes at
    // 1500 ms. The last 1000 ms give the strip time to spring to the toy box before it opens.
    scope.sequence()
        .after(1500ms, [this] { guides.hide(); })
        .after(800ms,
               [this, &card, &tile] {
                   card.zoomOutFrom(tile);
                   guides.showSelectScreenChar = false;
                   strip.motion.springTo(leftToyBoxSlot);
               })
        .after(1000ms, [this] { toyBox.openToyBox(); });
}

} // namespace pemberlin
