// The short animations that toys, items and numerals play, as content tables describe them.
#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <string_view>

namespace pemberlin {

// clang-format off
enum class Animation {
    none,

    // On the spot.
    spin, spinback, ///< two turns anticlockwise
    disappear,      ///< swells and fades; the actor stays invisible
    disappearloop,  ///< the same, and grows back half a second later
    popOutGrowIn,   ///< doubles in size and fades; stays so
    hop,
    giftBounce,     ///< one leap from the actor's `bounceY`, with a squash at either end
    balloon,        ///< a soft spring of scale
    springy,        ///< a stiff one
    toybox,         ///< springs open to scale 0.8, whatever the rest scale was
    floating,
    shake,
    basketShake,    ///< half as wild
    rustle,

    // Across the screen. A "loop" comes back from the other side; the others leave the actor invisible.
    walkleft, walkright, walkleftloop, walkrightloop,
    waddleleft, waddleright, waddleleftloop, waddlerightloop,
    dartleft, dartright, dartleftloop, dartrightloop,
    flyleft, flyright, flyleftloop, flyrightloop,
    flyup, flydown, flyuploop, flydownloop,
};

/// What an actor sheds while it animates.
enum class Trail {
    none,
    smoke, pepperSmoke, rocketSmoke, fireSmoke,
    dust, dropDust, horseDust, helicopterdust, smallGiftDust, largeGiftDust, gallopDust,
    bubbles, bubbler, splash, rightsplash, bigSplash, juice, teethBrush, lick, lickgame,
    foodSplash, sandSplash, balloonPop,
    stars, starMagic, hearts, heartsFloat, notes,
    kiteClouds, snow, leaves,
    eggs, bananaTrail, birds, monkeys,
};
// clang-format on

/// `{Animation::springy, Trail::none, 800ms}`, or `{Animation::walkright, Trail::dust, 1200ms, {-40, 60}}`.
struct AnimationInfo {
    Animation id = Animation::none;
    Trail particles = Trail::none;
    Millis duration{};

    /// Where the trail comes from, counted from the actor's position at scale 1.
    Point particleOffset{};

    /// Keys of `gameSounds`. Whoever starts the animation plays them; the animator never does.
    std::string_view sound{};
    std::string_view soundTwo{};

    /// The actor's anchor while it animates.
    Point anchor{0.5, 0.5};

    /// How long the dust flies after each take-off and landing of `giftBounce`.
    Millis particleDuration{};
};

} // namespace pemberlin
