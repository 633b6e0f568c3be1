/*
 * Keeps a container in step with what happens to it. Landing an item makes it a child of the
 * back's group, so it travels along through springs, the leap and the celebration, while a
 * listener copies the group's pose to the front and the count on each frame. Starting an animation
 * renews that listener. `land` uses up one free spot and raises the count by one, so it may be
 * called at most once for each of `numImages`.
 */
#include "minigames/pickEmUp/basket.h"

#include "minigames/common/numerals.h"

namespace pemberlin::pickEmUp {
namespace {

constexpr Size pictureSize{248, 164};

/// An item let go this near to the top of the container's box is still above it.
constexpr double rimHeight = 30;

int getRandomRotation(Random& random) {
    return random.between(-12, 12);
}

} // namespace

// The two tables are read differently: scales count from index 0, while spots are asked for by the
// number of items. Three items give `at(2)`, which is 0.65, and the row of three spots, copied
// because `land` uses it up.
Basket::Basket(const LessonServices& services, const Node& gameGroup, const BasketOption& option,
               int numImages)
    : engine(services.engine), animator(services.effects.animator), option(option),
      layout(basketLayout(option.id, services.metrics.layout)), home(layout.at + option.offset),
      landedScale(basketItemScale.at(numImages - 1)),
      freeSpots(basketItemPositions[numImages].begin(), basketItemPositions[numImages].end()),
      following(engine) {
    Stage& stage = engine.stage;
    const std::string picture = "Images/basket" + std::to_string(option.id);

    const Node whole = stage.newGroup(gameGroup);
    whole->anchorChildren = true;
    whole->moveTo(home);
    whole->setScale(layout.scale);
    whole->alpha = 0;
    gameBasketGroup = AnimatedActor(whole);

    gameBasketBox = stage.newRect(whole, layout.touchBox);
    gameBasketBox->alpha = 0;
    gameBasketBox->isHitTestable = true;
    gameBasketBack = stage.newImage(whole, picture + "BG.png", pictureSize);
    gameBasketFront = AnimatedActor(stage.newImage(gameGroup, picture + ".png", pictureSize));
    keepTogether();
}

void Basket::makeRoomFor(const Node& item) {
    comeToRest();
    // Each layer raised covers the one before, so this order is what puts the item in front of the
    // back but behind the front.
    for (const Node& layer : {group(), item, gameBasketFront.node, numeral.node}) {
        layer->toFront();
    }
}

bool Basket::catches(Point item) const {
    const Box shown = group()->contentBounds();
    // The size is that of the group as now shown, but the centre is `home`, so a swaying container
    // does not shift the opening. If 200 high, it catches from 70 above `home` to 100 below.
    Box opening = Box::around(home, {shown.width(), shown.height()});
    opening.top += rimHeight;
    return opening.contains(item);
}

void Basket::land(const Node& item) {
    const auto spot = freeSpots.begin() + engine.random.between(0, static_cast<int>(freeSpots.size()) - 1);
    // The item joins the group before it is placed, since its spot and scale are the group's own:
    // 0.65 in a container at 0.8 shows as 0.52.
    group()->insert(item);
    item->moveTo(gameBasketBack->position() + *spot);
    item->setScale(landedScale);
    item->rotation = getRandomRotation(engine.random);
    // Two items never share a spot. The erase comes last, as `spot` points into the list until
    // then.
    freeSpots.erase(spot);

    numeral->destroy();
    numeral = AnimatedActor(newDigits(engine.stage, group()->parent(), ++landed, stampDigits));
    numeral->tintAll(option.numColor);
    spring();
}

void Basket::spring() {
    animator.animateStart(gameBasketGroup, springy);
    keepTogether();
}

void Basket::jump(Scope& scope) {
    // Anchored at its foot, the container squashes downwards instead of about its middle. Moving
    // `y` down by half the height makes up for the new anchor; without it the container would jump
    // up. The later step undoes both.
    group()->anchorY = 1;
    group()->y = home.y + group()->contentHeight() / 2;
    scope.tween(group(), 200ms).xScale(1.2 * layout.scale).yScale(0.8 * layout.scale);
    scope.after(200ms, [this, &scope] {
        group()->anchorY = 0.5;
        group()->moveTo(home);
        scope.tween(group(), 100ms).xScale(0.9 * layout.scale).yScale(1.1 * layout.scale);
        scope.tween(group(), 100ms).delay(100ms).scale(layout.bounceScale).position(layout.jumpTarget);
    });
}

void Basket::celebrate(const AnimationInfo& animation) {
    // The count and the front play it too, as each sheds a trail of its own.
    for (AnimatedActor* part : {&numeral, &gameBasketGroup, &gameBasketFront}) {
        // After the leap the container is no longer at `home`, so the animation needs the present
        // pose as the one to start from.
        part->takeRestPose();
        animator.animateStart(*part, animation);
    }
    keepTogether();
}

void Basket::comeToRest() {
    if (gameBasketGroup.isAnimating()) {
        animator.resetItemAnim(gameBasketGroup);
        // Done at once, or the front and the count would keep the old pose until the next frame.
        placeFront();
    }
}

/// Listeners run in the order of their making. Ours is made anew after the animator's, or the front would lag
/// a step behind the back.
void Basket::keepTogether() {
    following.cancelAll();
    following.everyFrame([this] { placeFront(); });
    placeFront();
}

void Basket::placeFront() const {
    const Point front = gameBasketBack->contentPosition() + layout.frontCorrection;
    const auto place = [&whole = *group()](const AnimatedActor& part, Point at) {
        part->moveTo(at);
        part->rotation = whole.rotation;
        part->xScale = whole.xScale;
        part->yScale = whole.yScale;
        part->alpha = whole.alpha;
    };
    place(gameBasketFront, front);
    place(numeral, front + Point{0, 15 * group()->yScale});
}

} // namespace pemberlin::pickEmUp
