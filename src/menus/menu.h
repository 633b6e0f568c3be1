// The one dispatcher through which every button of the chrome, and every back key, reaches the menus.
#pragma once

#include "menus/menus.h"

#include "engine/scope.h"

#include <optional>

namespace pemberlin {

class Chrome;
class SelectScreen;

class ButtonDispatcher {
public:
    enum class Button { promo, openParentsMenu, nextGame, back };

    /// Listens to the chrome, and on a TV box to the remote. `selectScreen` is empty while no strip is built.
    ButtonDispatcher(const Menus::Services& services, const MenuNeighbours& neighbours, Chrome& chrome,
                     std::optional<SelectScreen>& selectScreen);

    /// Claims the start of the touch even when it does nothing, so that the strip never follows a finger that
    /// came down on a button.
    bool buttonTouched(Button button, const Touch& touch);

private:
    void listenToKeys(const Menus::Services& services);
    void keyPressed(std::string_view keyName);
    void raiseBackButtons() const;
    void askForGate(Scene nextScene);
    void back();

    const MenuNeighbours& neighbours;
    const DeviceFlags& myData;
    const Screens& screens;
    InputGate& gate;
    Speaker& speaker;
    RewardState& reward;
    Chrome& chrome;
    std::optional<SelectScreen>& selectScreen;
    Scope scope;
};

} // namespace pemberlin
