// One animation of one actor while it runs, and the physics of the kinds that are not tweens.
#pragma once

#include "effects/animatedActor.h"
#include "effects/animationInfo.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace pemberlin {

/// Shared by the actor, the animator and the callbacks under way. Each start makes a new one, so a callback
/// that outlives its animation cannot disturb the next.
struct AnimationRun {
    AnimationRun(const AnimatedActor& actor, const AnimationInfo& info);

    bool isAnimating() const { return !ended && node; }

    /// Gives the kind its first push.
    void launch(Random& random);

    /// Moves the object by its speeds.
    void move(double elapsed);

    /// Applies the kind's gravity, spring or sway to the speeds and the pose.
    void steer(double elapsed);

    /// Ends the animation on the rest pose.
    void finish();

    Node node;
    AnimationInfo info;
    bool ended = false;

    /// The actor itself, which keeps this up to date as it moves; or `restOfDroppedActor`.
    const RestPose* rest;
    RestPose restOfDroppedActor;

    /// From when `info.duration` counts; nothing while the animator's step is to leave the actor alone.
    std::optional<Millis> startTime;
    bool hasStepped = false;
    int frame = 0;

    // What the springs pull towards.
    Point target;
    double targetRotation;
    double targetScale;

    // Per millisecond.
    double xv = 0;
    double yv = 0;
    double rv = 0;
    double sv = 0;
    double trackScale = 1; ///< times `targetScale`

    bool raisesDust = false;
    bool giftBouncePause = false;
    Tween stickerAnim;
};

void putOnRestPose(DisplayObject& object, const RestPose& rest);

} // namespace pemberlin
