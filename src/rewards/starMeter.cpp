/*
 * Draws the row of stars and the gift at its end. setUpForLesson must run before popStar, because
 * it stores the number of pieces from which popStar finds its star. Stars and gift have separate
 * scopes, so that either's animations can be cancelled without stopping the other's.
 */
#include "rewards/starMeter.h"

#include "core/speaker.h"
#include "effects/particles.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

constexpr Size giftSize{32, 40};
constexpr Size placeSize{24, 24};

} // namespace

int starsIn(double fill, int meterGoalPieces) {
    // A sum of sixths may fall short of its true value by a rounding error, which must not cost a star.
    const double stars = std::clamp(fill, 0.0, meterGoal) / meterGoal * meterGoalPieces;
    // Five sixths of the goal with six pieces may come out as 4.9999999999, which the small
    // addition lifts to 5 before the cut.
    return static_cast<int>(stars + 1e-9);
}

StarMeter::StarMeter(Engine& engine, const ScreenMetrics& metrics, Speaker& speaker, Particles& particles)
    : speaker(speaker), particles(particles), group(engine.stage.newGroup()),
      gift(engine.stage.newImage(group, "Images/UI/meterGift1.png", giftSize)), starScope(engine),
      giftScope(engine) {
    gift->alpha = 0;
    for (std::size_t i = 0; i < placeCount; ++i) {
        // The last place lies at -27.5 and each earlier one 22 further left.
        const Point at{-5.5 - 22.0 * static_cast<double>(placeCount - i), 3};
        meterSquares[i] = engine.stage.newImage(group, "Images/UI/meterSquare.png", placeSize, at);
        meterStars[i] = engine.stage.newImage(group, "Images/UI/meterStar.png", placeSize, at);
        meterStars[i]->alpha = 0;
    }
    // Placed by the resting gift's right edge. Anchored to its children, the row would lurch when the gift
    // hops.
    group->moveTo({metrics.safeScreenEdgeX - 17 - giftSize.width / 2, metrics.safeScreenOriginY + 27});
    group->alpha = 0;
}

void StarMeter::setUpForLesson(int meterGoalPieces, double fill, bool allPrizesUnlocked) {
    starScope.cancelAll();
    pieces = meterGoalPieces;
    // The row fills from the right-hand end, so a shorter meter hides its leftmost places. With
    // all prizes unlocked no place counts as used.
    const std::size_t firstUsed = allPrizesUnlocked ? placeCount : placeCount - pieces;
    const std::size_t firstUnlit = firstUsed + starsIn(fill, pieces);
    for (std::size_t i = 0; i < placeCount; ++i) {
        meterSquares[i]->alpha = i >= firstUsed ? 1 : 0;
        meterStars[i]->alpha = i >= firstUsed && i < firstUnlit ? 1 : 0;
        meterStars[i]->setScale(1);
    }
    resetGift();
    // After resetGift, which makes the gift visible.
    gift->alpha = allPrizesUnlocked ? 0 : 1;
}

void StarMeter::popStar(double fill) {
    // At least the first star pops, even when the fill is not yet worth one.
    const Node& star = meterStars.at(placeCount - pieces + std::max(1, starsIn(fill, pieces)) - 1);
    starScope.tween(star, 160ms, Ease::inExpo).alpha(1).scale(3.5);
    starScope.tween(star, 240ms, Ease::outExpo).delay(160ms).scale(1);
    starScope.after(100ms, [this, at = star->contentPosition()] {
        particles.confetti(at);
        speaker.playPop();
    });
}

void StarMeter::erase() {
    for (std::size_t i = 0; i < placeCount; ++i) {
        starScope.tween(meterSquares[i], 100ms, Ease::outExpo).alpha(0);
        starScope.tween(meterStars[i], 100ms, Ease::outExpo).alpha(0);
    }
}

void StarMeter::startGiftPulse() {
    giftScope.cancelAll();
    // Swings between 0.9 and 1.1, once in about 157 frames.
    giftScope.everyFrame([this] { gift->setScale(1 + 0.1 * std::sin(++giftFrame / 25.0)); });
}

void StarMeter::hopGiftOff() {
    giftScope.cancelAll();
    // The anchor moves to the bottom edge, and half the height is added to y so that the gift does
    // not jump. The squat then presses it down onto its base; afterwards both changes are undone
    // before the leap.
    gift->anchorY = 1;
    gift->y += gift->contentHeight() / 2;
    const Tween squat = giftScope.tween(gift, 200ms).xScale(1.2).yScale(0.8);
    squat.then([this] {
        gift->anchorY = 0.5;
        gift->moveTo({});
        giftScope.tween(gift, 100ms).xScale(0.9).yScale(1.1);
        giftScope.tween(gift, 100ms).delay(100ms).y(halfH - 300);
        speaker.playEffect("meterGiftHop");
    });
}

void StarMeter::resetGift() {
    giftScope.cancelAll();
    gift->anchorY = 0.5;
    gift->moveTo({});
    gift->setScale(1);
    gift->alpha = 1;
}

} // namespace pemberlin
