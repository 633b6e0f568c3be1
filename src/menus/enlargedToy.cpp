/*
 * Borrows a toy from the open box by reference, so the toy must outlive this object. The
 * constructor gives its actor a large pose in front of a starburst, play animates it there, and
 * putBack shrinks it and returns it to its card pose.
 */
#include "menus/enlargedToy.h"

#include "core/speaker.h"
#include "effects/itemAnimations.h"

namespace pemberlin {
namespace {

constexpr double largeScale = 1.2;

} // namespace

EnlargedToy::EnlargedToy(Engine& engine, ActorAnimator& animator, Speaker& speaker, const Node& card,
                         Toy& toy)
    : animator(animator), speaker(speaker), toy(toy), starburst(engine, Starburst::Setting::toyBox, card, {}),
      scope(engine) {
    AnimatedActor& actor = toy.actor;
    actor.initX = toy.itemDetails.starburstOffset.x;
    actor.initY = toy.itemDetails.starburstOffset.y;
    actor.initR = toy.itemDetails.rotation;
    actor.initScale = largeScale;
    actor->toFront();
    scope.tween(actor.node, 10ms, Ease::inExpo).position(actor.initPosition()).scale(largeScale).alpha(1);

    starburst.open();
    scope.everyFrame([this, &actor] { starburst.step(actor); });
}

void EnlargedToy::play() {
    // Also drops a start that is still waiting its 5 ms, so two quick calls give one animation and
    // one set of sounds.
    stopPlaying();
    playTimer = scope.after(5ms, [this] {
        const GiftOption& gift = toy.itemDetails;
        animator.animateStart(toy.actor, gift.toyBoxAnimation());
        speaker.playEffect(gift.sound);
        speaker.playEffect(gift.soundTwo);
    });
}

void EnlargedToy::putBack(Callback gone) {
    toy.actor.stickerTimer.cancel();
    stopPlaying();
    scope.after(0ms, [this, gone = std::move(gone)] {
        scope.tween(toy.actor.node, 500ms, Ease::inExpo).alpha(0).scale(0.01);
        starburst.close([this, gone] {
            toy.takeCardPose();
            // Set after the pose, so the toy is invisible whatever alpha the pose gives it.
            toy.actor->alpha = 0;
            // Stays last, since nothing of this object may be touched once it has run.
            gone();
        });
    });
}

void EnlargedToy::stopPlaying() {
    playTimer.cancel();
    if (toy.actor.isAnimating()) {
        animator.resetItemAnim(toy.actor);
    }
}

} // namespace pemberlin
