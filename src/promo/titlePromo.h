// The promotion button at the top of the title card. Its picture and link are chosen once a run.
#pragma once

#include "core/savedData.h"
#include "core/screenMetrics.h"
#include "promo/zephly.h"

namespace pemberlin {

/// Until there is a picture, and for good where there never is one, nothing here does anything.
class TitlePromo {
public:
    TitlePromo(Engine& engine, System& system, const SavedData& savedData)
        : system(system), savedData(savedData), scope(engine) {}

    /// Chooses among the kit's title options, and builds the picture hidden above the screen.
    void updatePromo(const Zephly& zephly, const ScreenMetrics& metrics);

    /// What a finger touches; an empty handle when there is no promotion.
    const Node& image() const { return promo; }

    /// Only while the parents allow promotion buttons.
    void slideInPromo();
    void slideOutPromo();

    /// Leaves the app. Only the parental gate may lead here.
    void openLink();

private:
    void slideTo(double y, double alpha);

    System& system;
    const SavedData& savedData;
    OwnedNode promo;
    double promoY = 0;
    std::string promoURL;
    std::string trackingID;
    Tween slide;
    Scope scope;
};

} // namespace pemberlin
