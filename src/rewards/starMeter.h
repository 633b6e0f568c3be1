// The row of stars at the top right, with the small gift at its end. It shows a fill; the lesson keeps it.
#pragma once

#include "core/games.h"
#include "core/screenMetrics.h"
#include "effects/animationInfo.h"
#include "engine/scope.h"

#include <array>

namespace pemberlin {

class Particles;
class Speaker;

inline constexpr double meterGoal = 100;

/// The stars that a lesson needs for its prize.
constexpr int meterGoalPiecesAt(ProgressStage stage) {
    constexpr std::array pieces{4, 5, 6, 6};
    return pieces.at(indexOf(stage));
}

/// The whole stars in a fill of a meter of so many pieces.
int starsIn(double fill, int meterGoalPieces);

class StarMeter {
public:
    /// The large gift's picture: the small one's twin.
    static constexpr std::string_view largeGiftImage = "Images/UI/meterGiftLarge1.png";

    /// The large gift's bounce when it has landed.
    static constexpr AnimationInfo hopAnim{.id = Animation::giftBounce,
                                           .particles = Trail::largeGiftDust,
                                           .duration = 730ms,
                                           .particleOffset = {0, 120},
                                           .sound = "giftBounce",
                                           .particleDuration = 1ms};

    /// Builds it hidden, on top of the stage.
    StarMeter(Engine& engine, const ScreenMetrics& metrics, Speaker& speaker, Particles& particles);

    /// For the lesson to fade and to raise.
    const Node& meterGroup() const { return group; }

    /// Starts afresh with so many slots, the stars of `fill` lit and the small gift in its place; or, with
    /// `allPrizesUnlocked`, with nothing to see.
    void setUpForLesson(int meterGoalPieces, double fill, bool allPrizesUnlocked);

    /// Pops the last star of the new fill, with confetti and a pop.
    void popStar(double fill);

    /// Fades every slot and star away.
    void erase();

    /// The small gift swells and shrinks until it hops off or is reset.
    void startGiftPulse();

    /// The small gift squats, and 200 ms later springs with its sound over the top edge; gone at 400 ms.
    void hopGiftOff();

    /// Puts the small gift back in its place, at rest and visible.
    void resetGift();

private:
    static constexpr std::size_t placeCount = 10;

    Speaker& speaker;
    Particles& particles;
    OwnedNode group;
    Node gift;
    std::array<Node, placeCount> meterSquares; ///< left to right; a lesson uses the last ones
    std::array<Node, placeCount> meterStars;
    int pieces = placeCount;
    int giftFrame = 0;
    Scope starScope;
    Scope giftScope;
};

} // namespace pemberlin
