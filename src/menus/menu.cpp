/*
 * Turns touches on the chrome and presses of back keys into actions of the menus. Touches pass
 * through buttonTouched, which asks the input gate first; keys pass through keyPressed, which
 * checks the gate and the screen state itself. Both can end in back(), whose effect depends on the
 * current screen state. The strip may be thrown away and rebuilt between two presses, so the
 * optional that holds it is tested at each use.
 */
#include "menus/menu.h"

#include "core/inputGate.h"
#include "core/kavotel.h"
#include "core/myData.h"
#include "core/screenState.h"
#include "core/speaker.h"
#include "effects/effects.h"
#include "engine/engine.h"
#include "menus/chrome.h"
#include "menus/selectScreen.h"

namespace pemberlin {

ButtonDispatcher::ButtonDispatcher(const Menus::Services& services, const MenuNeighbours& neighbours,
                                   Chrome& chrome, std::optional<SelectScreen>& selectScreen)
    : neighbours(neighbours), myData(services.myData), screens(services.screens), gate(services.gate),
      speaker(services.speaker), reward(services.reward), chrome(chrome), selectScreen(selectScreen),
      scope(services.engine) {
    const auto listen = [this](const ChromeButton& button, Button name) {
        scope.onTouch(button.image, [this, name](const Touch& touch) { return buttonTouched(name, touch); });
    };
    listen(chrome.menuHomeButton, Button::back);
    listen(chrome.gameReplayButtonMenu, Button::back);
    listen(chrome.gameNextButton, Button::nextGame);
    // A lesson's things are drawn over the back button, and it never takes a touch on one of them. The white
    // cover, the star meter and the sparkles are no such things: the button works under them.
    scope.onTouch(chrome.backButton.image,
                  [this, &services, image = Node(chrome.backButton.image)](const Touch& touch) {
                      const std::array besides{services.bgWhite, services.meterGroup,
                                               Node(services.effects.layer.explosionsGroup())};
                      // A covered touch returns false and stays unclaimed, so that the lesson's
                      // own things can have it. `services` is captured by reference and must
                      // outlive this listener.
                      return !services.engine.stage.isCoveredAt(image, touch.point(), besides) &&
                             buttonTouched(Button::back, touch);
                  });
    listen(chrome.forParentsButton, Button::openParentsMenu);
    listenToKeys(services);
}

bool ButtonDispatcher::buttonTouched(Button button, const Touch& touch) {
    if (!gate.admits(touch)) {
        return touch.began();
    }
    raiseBackButtons();
    switch (button) {
    case Button::promo: askForGate(Scene::promo); break;
    case Button::openParentsMenu: askForGate(Scene::parentsMenu); break;
    case Button::nextGame:
        // A button that is still fading has an alpha below 1 and starts nothing, though its touch
        // is claimed.
        if (selectScreen && chrome.gameNextButton.image->alpha == 1) {
            selectScreen->goToNextLevelFromToyBox();
        }
        break;
    case Button::back:
        // On Fire TV the title ignores this button, just as keyPressed ignores back keys on the
        // title.
        if (!myData.isFireTV || screens.currentState != ScreenState::title) {
            back();
        }
        break;
    }
    return true;
}

void ButtonDispatcher::listenToKeys(const Menus::Services& services) {
    if (myData.isFireTV) {
        scope.on(services.onFTVKey, [this](const FTVKeyEvent& key) {
            if (key.phase == FTVKeyEvent::Phase::began) {
                keyPressed(key.keyName);
            }
        });
    } else if (myData.isController) {
        // The answer is the same for key down and key up, and does not depend on whether
        // keyPressed did anything.
        const bool keepsBackKeys = services.version.appStore == "Amazon";
        scope.on(services.engine.input.keys, [this, keepsBackKeys](const KeyEvent& key) {
            if (key.phase == KeyPhase::down) {
                keyPressed(key.keyName);
            }
            return keepsBackKeys && (key.keyName == "back" || key.keyName == "buttonB");
        });
    }
}

void ButtonDispatcher::keyPressed(std::string_view keyName) {
    // A key has no touch for gate.admits to judge, so the gate is asked directly.
    if (gate.buttonsActive() && myData.isBackKey(keyName) && screens.currentState != ScreenState::title) {
        raiseBackButtons();
        back();
    }
}

void ButtonDispatcher::raiseBackButtons() const {
    chrome.backButton.image->toFront();
    chrome.menuHomeButton.image->toFront();
}

// The scene travels through the parental gate, which brings it back to Menus::goToScene. Off the
// title the request is dropped without a click.
void ButtonDispatcher::askForGate(Scene nextScene) {
    if (screens.currentState == ScreenState::title) {
        speaker.playRandomClick();
        neighbours.openParentalGate(nextScene);
    }
}

void ButtonDispatcher::back() {
    speaker.playBack();
    switch (screens.currentState) {
    case ScreenState::title:
    case ScreenState::select:
    case ScreenState::toyBox:
        if (selectScreen) {
            selectScreen->back();
        }
        break;
    case ScreenState::game:
        gate.makeButtonsInactive();
        // With the flag cleared, openAfterLesson springs to the lesson's card instead of going on
        // to the toy box.
        reward.giftRewardedEnd = false;
        neighbours.leaveLesson();
        break;
    case ScreenState::parentalGate:
    case ScreenState::parentsMenu: break; // they listen for themselves
    }
}

} // namespace pemberlin
