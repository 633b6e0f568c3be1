/*
 * Builds the toy box card and finds, shows and hides the toys on it. Its group holds a background,
 * the toys and a front that fades away on opening and returns on closing. A toy has two pictures,
 * the toy itself and a silhouette for its empty slot, and its unlocked flag decides whether it can
 * be tapped or faded. Opening and closing may interrupt each other, so their running tweens are
 * kept and cancelled.
 */
#include "menus/toyBoxCard.h"

#include "core/screenMetrics.h"
#include "effects/itemAnimations.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

constexpr Size boxSize{492, 320};
constexpr double closedScale = 0.75;
constexpr double silhouetteAlpha = 0.65;
constexpr Millis swingTime = 800ms;

// Both pictures are made whether or not the toy is earned, so a later win needs only a change of
// alpha and of the flag.
Toy newToy(Stage& stage, const Node& card, const GiftOption& gift, bool isEarned) {
    Toy toy{gift, AnimatedActor(stage.newImage(card, gift.imagePath(), gift.size)),
            stage.newImage(card, gift.slotPath(), gift.slotSize(), gift.place.titleOffset), isEarned};
    toy.takeCardPose();
    toy.actor->alpha = isEarned ? 1 : 0;
    toy.silhouette->setScale(gift.place.slotScale);
    toy.silhouette->rotation = gift.rotation;
    toy.silhouette->alpha = isEarned ? 0 : silhouetteAlpha;
    return toy;
}

} // namespace

void Toy::takeCardPose() const {
    actor->moveTo(itemDetails.place.titleOffset);
    actor->setScale(itemDetails.place.titleScale);
    actor->rotation = itemDetails.rotation;
}

bool Toy::isHitBy(Point tap) const {
    const Box shown = actor->contentBounds();
    // The hit box is the shown box moved by 5 in y. With its centre at y 300 and a height of 80,
    // taps between 255 and 335 hit, the ends excluded.
    const Point away = tap - (shown.centre() - Point{0, 5});
    return std::abs(away.x) < shown.width() / 2 && std::abs(away.y) < shown.height() / 2;
}

ToyBoxCard::ToyBoxCard(Engine& engine, const Node& menuGroup, const SavedData& savedData,
                       std::string_view withheld)
    : card(engine.stage.newGroup(menuGroup)), scope(engine) {
    Stage& stage = engine.stage;
    card->y = halfH;
    card->setScale(closedScale);
    stage.newImage(group(), "Images/UI/selectScreenToyBoxBG.png", boxSize);
    for (const GiftOption& gift : giftOptions()) {
        // The withheld toy starts as a silhouette even if the saved data has it, and cannot be
        // tapped until its flag is set, as in ToyBox::popNewToy.
        const bool isEarned = savedData.hasEarned(gift.id) && gift.id != withheld;
        // Pointers to these toys are handed out later, so the list must not grow after this loop.
        unlockables.push_back(newToy(stage, group(), gift, isEarned));
    }
    // Made after the toys so that it covers them while the box is closed.
    itemFront = stage.newImage(group(), "Images/UI/selectScreenToyBoxFront.png", boxSize);
}

Toy* ToyBoxCard::toyNamed(std::string_view id) {
    const auto found = std::ranges::find(unlockables, id, [](const Toy& toy) { return toy.itemDetails.id; });
    return found == unlockables.end() ? nullptr : &*found;
}

Toy* ToyBoxCard::earnedToyAt(Point tap) {
    const auto found =
        std::ranges::find_if(unlockables, [tap](const Toy& toy) { return toy.unlocked && toy.isHitBy(tap); });
    return found == unlockables.end() ? nullptr : &*found;
}

void ToyBoxCard::open(ActorAnimator& animator) {
    // Must come before the pose is set, or a box reopened while closing would still be pulled down
    // to closedScale.
    shrinking.cancel();
    card.takeRestPose();
    card->toFront();
    animator.animateStart(card, {Animation::toybox, Trail::none, swingTime});
    frontFade.cancel();
    frontFade = scope.tween(itemFront, swingTime, Ease::outExpo).alpha(0);
}

void ToyBoxCard::close() {
    shrinking = scope.tween(group(), swingTime, Ease::outExpo).scale(closedScale);
    itemFront->toFront();
    // Otherwise a fade-out still running from open would work against this one on the same alpha.
    frontFade.cancel();
    frontFade = scope.tween(itemFront, swingTime, Ease::outExpo).alpha(1);
}

void ToyBoxCard::fadeOutToysBut(const Toy& kept) {
    for (const Toy& toy : unlockables) {
        // Compares addresses, so kept must be the element of the list itself and not a copy.
        if (&toy != &kept) {
            fadeToy(toy, 0);
        }
    }
}

void ToyBoxCard::fadeInToys() {
    for (const Toy& toy : unlockables) {
        fadeToy(toy, 1);
    }
}

void ToyBoxCard::fadeToy(const Toy& toy, double alpha) {
    // Without this test fadeInToys would also show the toys that are not earned yet.
    if (toy.unlocked) {
        scope.tween(toy.actor.node, 500ms, Ease::outExpo).alpha(alpha);
    }
}

} // namespace pemberlin
