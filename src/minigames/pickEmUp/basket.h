// The container of Pick 'em Up: a back that holds the landed items, and a front that shows their count.
#pragma once

#include "minigames/pickEmUp/content.h"
#include "minigames/pickEmUp/layout.h"

namespace pemberlin::pickEmUp {

/// A held item passes between back and front, so they are apart in the game group. Only the back's group is
/// moved; the front and the count follow it.
class Basket {
public:
    /// Builds it hidden, at its rest scale, with a landing spot for each of `numImages`.
    Basket(const LessonServices& services, const Node& gameGroup, const BasketOption& option, int numImages);

    const Node& group() const { return gameBasketGroup.node; }
    const Node& touchBox() const { return gameBasketBox; }

    /// The items that have landed.
    int count() const { return landed; }

    /// Comes to rest and to the front of the game group, with the item between its back and its front.
    void makeRoomFor(const Node& item);

    /// Whether an item that is let go at this point of the game group falls in.
    bool catches(Point item) const;

    /// Puts the item on a free spot, and shows the new count.
    void land(const Node& item);

    void spring();

    /// Crouches, and 200 ms later leaps to the middle of the screen.
    void jump(Scope& scope);

    /// Plays the animation from where it now stands.
    void celebrate(const AnimationInfo& animation);

    void comeToRest();

private:
    void keepTogether();
    void placeFront() const;

    Engine& engine;
    ActorAnimator& animator;
    const BasketOption& option;
    const BasketLayout layout;
    const Point home;
    const double landedScale;
    std::vector<Point> freeSpots;
    int landed = 0;

    AnimatedActor gameBasketGroup;
    Node gameBasketBox;
    Node gameBasketBack;
    AnimatedActor gameBasketFront;
    AnimatedActor numeral;
    Scope following;
};

} // namespace pemberlin::pickEmUp
