/*
 * Builds the numeral and times its pops against those of the thought bubble. The pops share the
 * scope `pop`, which is cleared before a new one, so that two do not pull at the digits together;
 * the delayed popOut() waits in `scope`, out of reach of that clearing. An alpha of 0 stands for
 * hidden, and then the numeral neither bobs nor flashes away.
 */
#include "minigames/common/bubbleNumeral.h"

#include "minigames/common/numerals.h"

namespace pemberlin {
namespace {

/// In the middle of the cloud, as large as the cloud has room for.
constexpr ByLayout<Point> places{
    {halfW - 135, halfH - 104.5}, {halfW - 136, halfH - 106}, {halfW - 176, halfH - 114}};
constexpr ByLayout<double> scales{0.64, 0.7, 0.62};
constexpr double swell = 0.3;

} // namespace

Point BubbleNumeral::placeOn(LayoutClass layout) {
    return places[layout];
}

BubbleNumeral::BubbleNumeral(const LessonServices& services, int number)
    : bubble(services.effects.thoughtBubble),
      digits(newDigits(services.engine.stage, services.engine.stage.root(), number, bubbleDigits)),
      pop(services.engine), scope(services.engine) {
    const LayoutClass layout = services.metrics.layout;
    digits->tintAll(Colour::grey(0.2));
    digits->setScale(scales[layout]);
    digits->moveTo(places[layout] - Point{number == 10 ? 4.0 : 0.0, 0});
    digits->alpha = 0;
    floater = Floater(digits, services.engine.random);
}

void BubbleNumeral::popIn() {
    bubble.thoughtBubbleScalePopIn();
    pop.cancelAll();
    // With a resting scale of 0.7 it swells to 1.0 between 80 and 160 ms, and is back at 0.7 by
    // 240 ms.
    pop.tween(digits, 80ms, Ease::inExpo).delay(80ms).alpha(1).scale(floater.initScale + swell);
    pop.tween(digits, 80ms, Ease::outExpo).delay(160ms).scale(floater.initScale);
}

Timer BubbleNumeral::popOut(Millis delay) {
    return scope.after(delay, [this] { popOut(); });
}

void BubbleNumeral::popOut() {
    bubble.thoughtBubbleScalePopOut();
    pop.cancelAll();
    // After a pop-in that was cut off during its delay the alpha is still 0, and the digits must
    // not flash up now.
    if (digits->alpha > 0) {
        pop.tween(digits, 50ms, Ease::inExpo).alpha(1).scale(floater.initScale + swell);
        pop.tween(digits, 50ms, Ease::outExpo).delay(50ms).alpha(0).scale(0.01);
    }
}

void BubbleNumeral::hide() {
    pop.cancelAll(); // or a pop-in under way would bring it back
    digits->alpha = 0;
}

void BubbleNumeral::bob() {
    if (digits->alpha > 0) {
        floater.bob();
    }
}

} // namespace pemberlin
