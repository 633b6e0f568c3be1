// The turning starburst and the ring of seven flowers that set off a toy, when it is won and in the toy box.
#pragma once

#include "effects/animatedActor.h"
#include "engine/random.h"
#include "engine/scope.h"

#include <array>

namespace pemberlin {

/// The toy itself is the caller's to make, bring on and send off. Destroying the display takes it off the
/// stage.
class Starburst {
public:
    enum class Setting { prizeScreen, toyBox };

    /// Puts the hidden starburst and then the flowers on top of `group`, all at `centre`. The prize screen's
    /// group is the stage's root.
    Starburst(Engine& engine, Setting setting, const Node& group, Point centre);

    /// The starburst opens in 300 ms, and the flowers fly out to their ring in 860 ms.
    void open();

    /// Call it every frame from `open` on. It turns the starburst, sways the flowers, and pulses the toy
    /// about its `initScale` unless that is animating. On the prize screen it also raises the flowers.
    void step(const AnimatedActor& toy);

    /// All shrinks into the centre in 600 ms. The toy pulses no more, so that the caller can shrink it too.
    /// `closed` may destroy the display.
    void close(Callback closed);

private:
    struct Flower {
        OwnedNode image;
        Point ringSpot;
        double rotationRate = 0;
        int floatTiming = 1;
        Tween flight;
    };

    Random& random;
    Setting setting;
    Point centre;
    OwnedNode giftStarBurst;
    std::array<Flower, 7> giftFlowers;
    int frame2 = 0;
    bool isClosing = false;
    Scope scope;
};

} // namespace pemberlin
