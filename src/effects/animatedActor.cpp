/*
 * Keeps an actor and its latest animation run linked through moves and destruction. The run points
 * back at the actor's rest pose, so that pointer is renewed or redirected whenever the actor's
 * address changes or ends.
 */
#include "effects/animatedActor.h"

#include "effects/animationRun.h"

namespace pemberlin {

AnimatedActor::AnimatedActor(Node object) : node(std::move(object)) {
    takeRestPose();
}

AnimatedActor::AnimatedActor(AnimatedActor&& other) noexcept {
    *this = std::move(other);
}

AnimatedActor& AnimatedActor::operator=(AnimatedActor&& other) noexcept {
    if (this != &other) {
        letRunGo();
        RestPose::operator=(other);
        node = std::move(other.node);
        stickerTimer = std::move(other.stickerTimer);
        run = std::move(other.run);
        if (run) {
            // The run still points at the moved-from actor, whose life may end before the
            // animation does.
            run->rest = this;
        }
    }
    return *this;
}

AnimatedActor::~AnimatedActor() {
    letRunGo();
}

void AnimatedActor::takeRestPose() {
    initX = node->x;
    initY = node->y;
    initR = node->rotation;
    initScale = node->yScale;
}

bool AnimatedActor::isAnimating() const {
    return run && run->isAnimating();
}

void AnimatedActor::letRunGo() {
    if (run) {
        // The pose is copied into the run first, so that the run can finish without the actor.
        run->restOfDroppedActor = *this;
        run->rest = &run->restOfDroppedActor;
        run.reset();
    }
}

} // namespace pemberlin
