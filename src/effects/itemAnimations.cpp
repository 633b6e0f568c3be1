/*
 * Gives each animation it starts a new run, then moves the actor by tweens and timers, by a step
 * in each frame once `launch` has set the start time, or by both. The actor, the `active` list and
 * the callbacks under way share the run, so a callback can tell from `ended` that its animation is
 * over. A pass steps the runs first and drops the ended ones afterwards, which keeps its iterators
 * valid; when none is left it stops the listener, and the next start brings it back.
 */
#include "effects/itemAnimations.h"

#include "effects/animationRun.h"
#include "engine/engine.h"

#include <algorithm>
#include <utility>

namespace pemberlin {
namespace {

constexpr double openToyBoxScale = 0.8;

/// An animation's first step counts as this long, whenever it was started.
constexpr Millis firstStepLength = 10ms;

// Unless `initAnchor` is set, shifts the position to make up for an anchor off centre: a width of
// 100 and an anchor of 0.8 move x by 30, or by -30 when mirrored.
void applyAnchor(const AnimatedActor& actor, Point anchor) {
    actor->setAnchor(anchor.x, anchor.y);
    if (actor.initAnchor) {
        return;
    }
    const bool isGroup = actor->kind() == DisplayObject::Kind::group;
    if (anchor.x != 0.5) {
        const double shift = (isGroup ? actor->localBounds().width() : actor->width) * (anchor.x - 0.5);
        actor->x = actor.initX + (actor->xScale > 0 ? shift : -shift);
    }
    if (anchor.y != 0.5) {
        actor->y = actor.initY + (isGroup ? actor->localBounds().height() : actor->height) * (anchor.y - 0.5);
    }
}

// `yScale` sizes both offsets, and the sign of `xScale` just picks the side: an offset of {20, 10}
// on an object scaled to -0.5 by 0.5 gives {-10, 5}.
Point trailOrigin(const DisplayObject& object, Point particleOffset) {
    const double across = particleOffset.x * object.yScale;
    return object.contentPosition() +
           Point{object.xScale > 0 ? across : -across, particleOffset.y * object.yScale};
}

} // namespace

ActorAnimator::ActorAnimator(Engine& engine, Particles& particles)
    : engine(engine), trails(particles, engine.random), scope(engine) {}

void ActorAnimator::animateStart(AnimatedActor& actor, const AnimationInfo& info) {
    if (!actor.node) {
        return;
    }
    trails.resetLickPoint(info.particles);
    if (info.id == Animation::none || actor.isAnimating()) {
        return;
    }
    if (info.id == Animation::toybox) {
        actor.initScale = openToyBoxScale;
    }
    applyAnchor(actor, info.anchor);

    // The actor may still be growing back from its last disappearance.
    const Tween earlierTween = actor.run ? actor.run->stickerAnim : Tween();
    actor.letRunGo();
    actor.run = engine.scheduler.make<AnimationRun>(actor, info);
    // Keeps the earlier tween within reach of `resetItemAnim` and `disappearloop`, which cancel it
    // through the run.
    actor.run->stickerAnim = earlierTween;

    active.push_back(actor.run);
    if (!stepping.pending()) {
        stepping = scope.everyFrame([this] { animateActors(); });
    }
    startKind(actor);
}

void ActorAnimator::resetItemAnim(AnimatedActor& actor) {
    if (actor.run) {
        actor.run->stickerAnim.cancel();
        actor.run->ended = true;
    }
    putOnRestPose(*actor.node, actor);
}

void ActorAnimator::startKind(AnimatedActor& actor) {
    const Run& run = actor.run;
    switch (run->info.id) {
    case Animation::spin:
    case Animation::spinback:
        actor->rotation = 0;
        // With an `initR` of 15 the turn goes from 0 to -705. The callback holds its own share of
        // the run, whatever becomes of the actor's.
        run->stickerAnim = scope.tween(actor.node, run->info.duration, Ease::inOutQuad)
                               .rotation(actor.initR - 720)
                               .then([run] { run->finish(); });
        break;
    case Animation::disappear: startDisappearing(run); break;
    case Animation::disappearloop:
        // A reappearance still due from the last time would fight the new fade.
        actor.stickerTimer.cancel();
        run->stickerAnim.cancel();
        startDisappearing(run);
        actor.stickerTimer = reappearLater(run);
        break;
    case Animation::popOutGrowIn: startPopOut(run); break;
    case Animation::giftBounce: startGiftBounce(run); break;
    default: launch(*run);
    }
}

void ActorAnimator::launch(AnimationRun& run) {
    run.startTime = engine.now();
    run.launch(engine.random);
}

void ActorAnimator::startDisappearing(const Run& run) {
    launch(*run);
    run->node->rotation = run->rest->initR;
    run->stickerAnim =
        scope.tween(run->node, run->info.duration, Ease::inQuad).alpha(0).scale(1.4).then([run] {
            run->finish();
        });
}

Timer ActorAnimator::reappearLater(const Run& run) {
    // A duration of 1000 ms sets the regrowth off at 1500 ms, to end at 2000. Its tween goes into
    // the run, where the next start finds it.
    return scope.after(run->info.duration + 500ms, [this, run] {
        run->node->setScale(0.01);
        run->node->alpha = 0;
        run->stickerAnim = scope.tween(run->node, 500ms, Ease::inQuad).alpha(1).scale(1);
    });
}

void ActorAnimator::startPopOut(const Run& run) {
    launch(*run);
    const Node& node = run->node;
    // Doubles the present scale and keeps its sign, so a mirrored actor at -0.8 grows to -1.6.
    scope.tween(node, 300ms, Ease::outQuart).alpha(0).xScale(2 * node->xScale).yScale(2 * node->yScale);
    scope.after(run->info.duration, [run] {
        // Claims the end of the run, and does nothing if it had ended already. Scale and alpha
        // stay as they are.
        if (!std::exchange(run->ended, true)) {
            run->node->moveTo(run->rest->initPosition());
            run->node->rotation = run->rest->initR;
        }
    });
}

void ActorAnimator::startGiftBounce(const Run& run) {
    run->raisesDust = true;
    // The run has no start time during these 50 ms, so `step` leaves it alone until the squash is
    // over.
    squash(run->node, 0.075, 25ms, [this, run] { launch(*run); });
}

void ActorAnimator::landGift(const Run& run) {
    run->giftBouncePause = true;
    squash(run->node, 0.025, 20ms, [run] {
        // The run may have ended during the 40 ms, and then the actor must not be moved off its
        // rest pose.
        if (!run->ended) {
            run->yv *= 0.98;
            run->node->y = run->target.y;
            run->raisesDust = true;
            run->giftBouncePause = false;
        }
    });
}

void ActorAnimator::squash(const Node& node, double amount, Millis eachWay, const Callback& done) {
    scope.tween(node, eachWay).xScale(1 + amount).yScale(1 - amount).then([=, this] {
        scope.tween(node, eachWay).scale(1).then(done);
    });
}

void ActorAnimator::animateActors() {
    std::for_each(active.rbegin(), active.rend(), [this](const Run& run) { step(run); });
    std::erase_if(active, [](const Run& run) { return !run->isAnimating(); });
    if (active.empty()) {
        stepping.cancel();
    }
}

void ActorAnimator::step(const Run& run) {
    // The flag flips before the test below, so a run still waiting for its launch uses up its
    // short first step.
    const double elapsed = (std::exchange(run->hasStepped, true) ? stepLength : firstStepLength).count();
    const std::optional<Millis> startTime = run->startTime;
    if (!run->isAnimating() || !startTime) {
        return;
    }
    run->move(elapsed);
    if (!hasCome(engine.now(), *startTime + run->info.duration)) {
        run->finish();
        return;
    }

    const Point origin = trailOrigin(*run->node, run->info.particleOffset);
    run->steer(elapsed);
    const std::optional<double>& floor = run->rest->bounceY;
    // The pause flag keeps one landing from counting again on the steps that fall within its
    // squash.
    if (run->info.id == Animation::giftBounce && floor && run->node->y >= *floor && !run->giftBouncePause) {
        landGift(run);
    }
    shedTrail(run, origin);
}

void ActorAnimator::shedTrail(const Run& run, Point from) {
    const Trail trail = run->info.particles;
    if (trail == Trail::largeGiftDust || trail == Trail::gallopDust) {
        if (!run->raisesDust) {
            return;
        }
        // Dust comes only while the flag is up, and this lowers it. Other trails skip the test and
        // go out at each step.
        scope.after(trail == Trail::gallopDust ? 100ms : run->info.particleDuration,
                    [run] { run->raisesDust = false; });
    }
    trails.emit(trail, {from, run->node->yScale, run->xv});
}

} // namespace pemberlin
