// A display object together with the pose on which its animations put it back.
#pragma once

#include "engine/timer.h"

#include <memory>
#include <optional>

namespace pemberlin {

struct AnimationRun;

/// An animation starts from these, and ends on them as they are by then.
struct RestPose {
    double initX = 0;
    double initY = 0;
    double initR = 0;
    double initScale = 1;

    /// The anchor at rest. Without one it is the centre, and an animation with another anchor shifts the
    /// picture so that it stays in place.
    std::optional<Point> initAnchor;

    /// The floor on which `giftBounce` lands.
    std::optional<double> bounceY;

    Point initPosition() const { return {initX, initY}; }
};

/// Keep it by value, move it about, drop it at any moment: nothing dangles. It does not own its object. An
/// animation ends with the object, not with the actor: that of a dropped actor plays to its end.
class AnimatedActor : public RestPose {
public:
    AnimatedActor() = default;

    /// The object's present pose is the rest pose.
    explicit AnimatedActor(Node object);

    AnimatedActor(AnimatedActor&& other) noexcept;
    AnimatedActor& operator=(AnimatedActor&& other) noexcept;
    AnimatedActor(const AnimatedActor&) = delete;
    AnimatedActor& operator=(const AnimatedActor&) = delete;
    ~AnimatedActor();

    /// `actor->x` is `actor.node->x`.
    DisplayObject* operator->() const { return &*node; }

    /// Makes the present place, rotation and y scale the rest pose.
    void takeRestPose();

    bool isAnimating() const;

    Node node;

    /// Brings the actor back after `disappearloop`. Cancel it to keep the actor away.
    Timer stickerTimer;

private:
    friend class ActorAnimator;

    void letRunGo();

    std::shared_ptr<AnimationRun> run; ///< the latest
};

} // namespace pemberlin
