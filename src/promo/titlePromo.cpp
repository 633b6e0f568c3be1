/*
 * Parks the promotion picture above the screen and slides it in and out of sight. updatePromo
 * picks the option and works out the resting height promoY, which slideInPromo later uses as its
 * target; without an option it leaves everything as it was.
 */
#include "promo/titlePromo.h"

#include "core/analytics.h"

namespace pemberlin {
namespace {

constexpr double hiddenY = -100;

} // namespace

void TitlePromo::updatePromo(const Zephly& zephly, const ScreenMetrics& metrics) {
    const auto& settings = zephly.settings();
    const PromoOption* option = settings ? zephly.selectWeightedOption(settings->mainmenuPromo) : nullptr;
    if (option == nullptr) {
        return;
    }
    promoURL = option->promoURL;
    trackingID = option->trackingID;

    promo = zephly.getImage(*option);
    promo->moveTo({metrics.safeScreenOriginX + option->offset.x, hiddenY});
    promo->alpha = 0;
    if (metrics.layout == LayoutClass::tablet) {
        promoY = metrics.safeScreenOriginY + option->offset.y;
    } else {
        // Off tablets the height counts from the screen's top: an offset of 40 with an origin of 0
        // rests at 35.5.
        promo->setScale(0.88);
        promoY = metrics.screenOriginY + option->offset.y - 4.5;
    }
}

void TitlePromo::slideInPromo() {
    if (savedData.enablePromo == true) {
        slideTo(promoY, 1);
    }
}

void TitlePromo::slideOutPromo() {
    // A slide in that has not moved yet must be turned back too.
    if (promo->alpha > 0 || slide.pending()) {
        slideTo(hiddenY, 0);
    }
}

void TitlePromo::openLink() {
    logAnalyticEvent(trackingID);
    system.openURL(promoURL);
}

void TitlePromo::slideTo(double y, double alpha) {
    // Cancelled first, or two tweens would drive the same height and alpha.
    slide.cancel();
    slide = scope.tween(promo, 700ms, Ease::outExpo).y(y).alpha(alpha);
}

} // namespace pemberlin
