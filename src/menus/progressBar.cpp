/*
 * Draws a bar whose full fill lies still under a mask: shifting the mask left by the hidden width
 * leaves only the earned part in view.
 */
#include "menus/progressBar.h"

namespace pemberlin {
namespace {

constexpr Size barSize{136, 16};
constexpr Point barPlace{0, 70};
constexpr double oneThird = 0.34 * barSize.width;

/// How much of the fill's width is hidden.
double hiddenAt(double progress) {
    // The comparisons are exact: 33 hides 0.67 * 136 = 91.12, and a value other than 33, 66 or 100
    // hides the whole fill.
    if (progress == 100) {
        return 0;
    }
    if (progress == 66) {
        return oneThird;
    }
    return progress == 33 ? 0.67 * barSize.width : barSize.width;
}

} // namespace

ProgressBar::ProgressBar(Stage& stage, const Node& tile, GameProgressEntry progress) {
    stage.newImage(tile, "Images/UI/penguinMeter.png", barSize, barPlace);
    meterFillGroup = stage.newGroup(tile);
    meterFillGroup->moveTo(barPlace);
    meterFillGroup->mask = Mask{barSize, &stage.picture("Images/UI/meterMask.png")};
    fill = stage.newImage(meterFillGroup, "Images/UI/penguinMeterFill.png", barSize);
    show(progress);
}

void ProgressBar::show(GameProgressEntry progress) const {
    meterFillGroup->maskX = -hiddenAt(progress.progress);
}

void ProgressBar::rise(Scope& scope, ProgressStage newStage) const {
    // The last stage goes to 0 outright, since three steps of 46.24 make 138.72, more than the
    // bar's 136.
    const double maskX = newStage == ProgressStage::stage100 ? 0 : meterFillGroup->maskX + oneThird;
    scope.tween(meterFillGroup, 700ms, Ease::outExpo).to(&DisplayObject::maskX, maskX);
}

} // namespace pemberlin
