// The toy box as a card of the strip: a place for every toy, behind a front that fades when it opens.
#pragma once

#include "core/savedData.h"
#include "effects/animatedActor.h"
#include "engine/scope.h"
#include "rewards/giftOptions.h"

#include <vector>

namespace pemberlin {

class ActorAnimator;

/// It shows as itself once it is earned, and until then as its silhouette.
struct Toy {
    const GiftOption& itemDetails;
    AnimatedActor actor;
    Node silhouette;
    bool unlocked = false;

    /// Puts it on its own place in the box.
    void takeCardPose() const;
    bool isHitBy(Point tap) const;
};

/// Its origin is the centre of the box's picture.
class ToyBoxCard {
public:
    /// `withheld` names a toy that is earned, but is to stay a silhouette until it is revealed.
    ToyBoxCard(Engine& engine, const Node& menuGroup, const SavedData& savedData, std::string_view withheld);

    const Node& group() const { return card.node; }

    // Null when there is none.
    Toy* toyNamed(std::string_view id);
    Toy* earnedToyAt(Point tap);

    // Either takes 800 ms.
    void open(ActorAnimator& animator);
    void close();

    /// Fades away the earned toys but one. The silhouettes stay.
    void fadeOutToysBut(const Toy& kept);
    void fadeInToys();

private:
    void fadeToy(const Toy& toy, double alpha);

    AnimatedActor card;
    std::vector<Toy> unlockables;
    Node itemFront;
    Tween shrinking;
    Tween frontFade;
    Scope scope;
};

} // namespace pemberlin
