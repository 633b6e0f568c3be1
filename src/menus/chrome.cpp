/*
 * Places the buttons from the safe area and the layout class, and shows or hides them through one
 * shared kind of fade. The parents' button adds a slide to its fade, and the continue button
 * pulses by one step per call.
 */
#include "menus/chrome.h"

#include "engine/engine.h"

#include <cmath>

namespace pemberlin {
namespace {

constexpr Size roundButton{52, 52};
constexpr ByLayout<double> closeButtonInset{104, 204, 204};
constexpr ByLayout<double> forParentsScale{1, 0.88, 0.88};

Point inTopLeftCorner(const ScreenMetrics& metrics, double down) {
    return {metrics.safeScreenOriginX + 27, metrics.safeScreenOriginY + down};
}

} // namespace

ChromeButton::ChromeButton(Engine& engine, std::string_view path, Size size, Point at)
    : image(engine.stage.newImage(path, size, at)), scope(engine) {
    image->alpha = 0;
}

// The old tween is cancelled first, or a fade in and a fade out could pull at the same alpha. The
// returned handle lets a caller add to the same tween, as slideForParentsButton does with y.
Tween ChromeButton::fade(bool isShown) {
    trans.cancel();
    trans = scope.tween(image, 700ms, Ease::outExpo).alpha(isShown ? 1 : 0);
    return trans;
}

// The continue button stands halfway between 104 below the middle and `screenH`: were `halfH` 160
// and `screenH` 320, its y would be 292.
Chrome::Chrome(Engine& engine, const ScreenMetrics& metrics)
    : menuHomeButton(engine, "Images/UI/homeButton.png", roundButton, inTopLeftCorner(metrics, 23)),
      gameReplayButtonMenu(
          engine, "Images/UI/xButton.png", roundButton,
          {metrics.safeScreenEdgeX - closeButtonInset[metrics.layout], metrics.safeScreenOriginY + 40}),
      gameNextButton(engine, "Images/UI/continueButtonV2.png", {250, 100},
                     {halfW, (halfH + 104 + metrics.screenH) / 2}),
      backButton(engine, "Images/UI/gameBackButton.png", roundButton, inTopLeftCorner(metrics, 25)),
      forParentsButton(engine, "Images/UI/forParentsButton.png", {128, 76},
                       {metrics.safeScreenEdgeX - 65, -700}),
      forParentsButtonY(metrics.layout == LayoutClass::tablet ? metrics.safeScreenOriginY + 38
                                                              : metrics.screenOriginY + 33.5) {
    forParentsButton.image->setScale(forParentsScale[metrics.layout]);
}

void Chrome::slideForParentsButton(bool isShown) {
    forParentsButton.fade(isShown).y(isShown ? forParentsButtonY : -100);
}

void Chrome::pulseNextButton() {
    // The scale swings between 0.99 and 1.01, once in about 63 calls.
    gameNextButton.image->setScale(1 + 0.01 * std::sin(++nextButtonFrame / 10.0));
}

// Each call goes over the one before, so the last in the list, the parents' button, ends on top.
void Chrome::toFront() const {
    for (const ChromeButton* button :
         {&gameReplayButtonMenu, &gameNextButton, &backButton, &menuHomeButton, &forParentsButton}) {
        button->image->toFront();
    }
}

} // namespace pemberlin
