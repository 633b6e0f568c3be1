// Plays the actors' animations: one animator, and one pass a step, for the whole run.
#pragma once

#include "effects/animatedActor.h"
#include "effects/animationInfo.h"
#include "effects/trails.h"
#include "engine/scope.h"

#include <vector>

namespace pemberlin {

class ActorAnimator {
public:
    ActorAnimator(Engine& engine, Particles& particles);

    /// Does nothing to an actor that is animating already. The record is copied.
    void animateStart(AnimatedActor& actor, const AnimationInfo& info);

    /// Stops any animation and puts the actor on its rest pose. Its alpha stays as it is.
    void resetItemAnim(AnimatedActor& actor);

private:
    using Run = std::shared_ptr<AnimationRun>;

    void startKind(AnimatedActor& actor);
    void launch(AnimationRun& run);
    void startDisappearing(const Run& run);
    Timer reappearLater(const Run& run);
    void startPopOut(const Run& run);
    void startGiftBounce(const Run& run);
    void landGift(const Run& run);
    void squash(const Node& node, double amount, Millis eachWay, const Callback& done);

    void animateActors();
    void step(const Run& run);
    void shedTrail(const Run& run, Point from);

    Engine& engine;
    Trails trails;
    std::vector<Run> active;
    Listener stepping;
    Scope scope;
};

} // namespace pemberlin
