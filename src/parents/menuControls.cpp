/*
 * Turns touches on the menu's nodes into actions, once the gate admits them. Switches and links
 * are both built on `addButton`, which saves after the action. A link needs two steps: the press
 * notes its box in `selectedButton`, and the release opens it if the box is still noted. A scroll
 * view joined by `shareTouchesWith` passes the touch on while a link is noted.
 */
#include "parents/menuControls.h"

#include <cmath>

namespace pemberlin {
namespace {

// The finger must end less than 5 from its start on both axes; how far it strayed in between does
// not count.
bool isTap(const Touch& touch) {
    constexpr double slack = 5;
    return touch.phase == TouchPhase::ended && std::abs(touch.x - touch.xStart) < slack &&
           std::abs(touch.y - touch.yStart) < slack;
}

} // namespace

void MenuControls::addButton(const Node& control, Callback action) {
    scope.onTouch(control, [this, action = std::move(action)](const Touch& touch) {
        if (game.gate.admits(touch)) {
            // Cleared before the action, because a link's action sets it anew. Pressing another
            // button thus drops an old link.
            selectedButton = {};
            action();
            game.saveData.save();
        }
    });
}

void MenuControls::addSwitch(const MenuPage& page, Point at, double scale, std::optional<bool> isOn,
                             std::function<void(bool)> switched) {
    const Node onImage = page.addImage("Images/UI/onButton.png", {77, 27}, at, scale);
    const Node offImage = page.addImage("Images/UI/offButton.png", {77, 27}, at, scale);
    // An empty optional differs from both true and false, so both images show.
    const auto show = [onImage, offImage](std::optional<bool> value) {
        onImage->alpha = value != false ? 1 : 0;
        offImage->alpha = value != true ? 1 : 0;
    };
    // Keeps the page by reference, so the page must outlive these handlers.
    const auto turn = [this, &page, show, switched = std::move(switched)](bool value) {
        if (page.isShown()) {
            show(value);
            switched(value);
            game.speaker.playRandomClick(); // after the change, so it obeys the switch that it confirms
        }
    };
    // Sets the first picture directly, without the click or the callback that a press brings.
    show(isOn);
    // The analyzer loses a callable that a std::function keeps on the heap once it is moved on; the leak
    // checker of the test build sees that nothing leaks.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    addButton(onImage, [turn] { turn(false); });
    addButton(offImage, [turn] { turn(true); });
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
}

void MenuControls::addLink(const MenuPage& page, double y, double width, Callback open) {
    const Node box = page.stage().newRect(page.content(), {width, 30}, {MenuPage::margin, y});
    box->anchorX = 0;
    box->alpha = 0;
    // Keeps the box touchable although its alpha is 0.
    box->isHitTestable = true;

    addButton(box, [this, &page, box] { selectedButton = page.isShown() ? box : Node(); });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): as in `addSwitch`
    scope.onTouch(box, [this, box, open = std::move(open)](const Touch& touch) {
        // The order of the tests matters. The exchange forgets the link as soon as the touch is
        // over, even if it was no tap, while touches still under way leave it noted.
        if (touch.isOver() && std::exchange(selectedButton, {}) == box && isTap(touch) &&
            game.gate.buttonsActive()) {
            game.speaker.playRandomClick();
            open();
        }
    });
}

// Without the change of focus the view would keep the touch, and the link would miss its release.
void MenuControls::shareTouchesWith(ScrollView& view) {
    scope.on(view.touches, [this](const Touch&) {
        if (selectedButton && game.gate.buttonsActive()) {
            game.engine.input.setFocus(selectedButton);
        }
    });
}

} // namespace pemberlin
