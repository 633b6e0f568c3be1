/*
 * Runs an underwater scene in which bubbles rise, fish swim left and scenery can rustle. One
 * callback per frame moves everything, and each mover goes back to its start after leaving the
 * screen. The last bubble and the last fish are kept as carriers: a number boards one of them, is
 * moved along with it, and its callback is run when the ride is over. Numbers, bubbles, fish and
 * scenery share one list of depths, which settles what is drawn in front of what.
 */
#include "minigames/peekABoo/aquarium.h"

#include "minigames/common/imageOption.h"

#include <cmath>
#include <ranges>
#include <utility>

namespace pemberlin::peekABoo {
namespace {

constexpr double floatRangeBubble = 12;
constexpr double floatRangeFish = 12;
constexpr double floatRangeScale = 0.05;

constexpr double bubbleDistance = 20;
constexpr double lowestBubbleY = halfH - 10;
constexpr double addBubblesY = lowestBubbleY - bubbleDistance;
// y grows downwards, so this is 30 below lowestBubbleY, at halfH + 20.
constexpr double parkedBubbleY = addBubblesY + 50;

/// A popped bubble rises on unseen as far as this, and then starts again.
constexpr double highestBubbleY = -140;

/// Fish start and end this far beyond the screen's edges. The last one swims on by itself once it is nearer
/// than `waitingMargin`.
constexpr double fishMargin = 100;
// It must stay below fishMargin. A fish sent back to at least 100 beyond the edge is then past 95,
// and waits there.
constexpr double waitingMargin = 95;

constexpr AnimationInfo rustleAnim{Animation::rustle, Trail::none, 800ms};

bool areTooClose(double a, double b) {
    return std::abs(a - b) < 5;
}

} // namespace

Aquarium::Aquarium(const LessonServices& services)
    : stage(services.engine.stage), random(services.engine.random), animator(services.effects.animator),
      metrics(services.metrics), tank(stage.newGroup()), scope(services.engine) {
    const GroupPlacement& placement = groupPlacements[metrics.layout];
    tank->setScale(placement.scale);
    tank->moveTo(placement.at);

    buildBubbles();
    buildFish();
    buildScenery();
    // The build steps only add to the list of layers, so one sort after the last of them is
    // enough. The motion starts after that, when every image it touches exists.
    restack();
    motion = scope.everyFrame([this] { step(); });
}

void Aquarium::layerNumber(const Node& number, int layer, std::size_t index) {
    // Drops the number's earlier entry, so that it moves to its new layer instead of being listed
    // twice. Entries whose object is gone go too, because restack dereferences each one.
    std::erase_if(layers, [&](const Layered& entry) { return !entry.object || entry.object == number; });
    layers.push_back({number, {layer, index, Depth::Kind::number}});
    restack();
}

void Aquarium::rustle(Scenery row) {
    animator.animateStart(gameImages.at(static_cast<std::size_t>(row)), rustleAnim);
}

bool Aquarium::isFishWaiting() const {
    return fish.back().image->x > metrics.screenEdgeX + waitingMargin;
}

void Aquarium::startFish() {
    // One unit inside the margin is enough for step to move the fish from the next frame on, and
    // it then keeps swimming until it restarts.
    fish.back().image->x = metrics.screenEdgeX + waitingMargin - 1;
}

void Aquarium::boardFish(const Node& number, Point offset, Callback arrived) {
    DisplayObject& carrier = *fish.back().image;
    // A provisional place, needed only so that the bounds of the fish and its number can be
    // measured.
    carrier.x = tank->contentToLocal({metrics.screenEdgeX, 0}).x;
    number->moveTo(carrier.position() + offset);
    // Both just beyond the right edge, whatever the group's scale.
    const double beyond = std::min(carrier.contentBounds().left, number->contentBounds().left);
    // Bounds are in content units and x is in the tank's, hence the division. At a tank scale of
    // 0.5, a left edge 40 short of the screen edge needs a shift of 80, and the 1 puts it just
    // outside.
    carrier.x += (metrics.screenEdgeX - beyond) / tank->xScale + 1;
    number->moveTo(carrier.position() + offset);
    // Replaces an earlier rider without running its callback.
    onFish = {number, offset, std::move(arrived)};
}

bool Aquarium::showsWhole(const Node& object) const {
    const Box bounds = object->contentBounds();
    return bounds.left >= metrics.screenOriginX && bounds.right <= metrics.screenEdgeX &&
           bounds.top >= metrics.screenOriginY && bounds.bottom <= metrics.screenBottom();
}

void Aquarium::boardBubble(const Node& number, Callback arrived) {
    // Only y is set, here and during the ride, so x remains the caller's business.
    number->y = parkedBubbleY;
    onBubble = {.number = number, .arrived = std::move(arrived)};
}

void Aquarium::alight(const Node& number) {
    // A number that is not riding is ignored, and a callback still to come is dropped unrun. The
    // bubble goes back to its parking place, while the fish stays where it is and swims on if it
    // is inside the margin.
    if (onFish.number == number) {
        onFish = {};
    }
    if (onBubble.number == number) {
        onBubble = {};
        parkRideBubble();
    }
}

void Aquarium::fadeOut() {
    // Everything halts before the fade, so no ride can end while the tank disappears.
    motion.cancel();
    scope.tween(tank, turnFadeTime, Ease::outExpo).alpha(0);
}

void Aquarium::buildBubbles() {
    for (std::size_t k = 0; k < bubbles.size(); ++k) {
        Bubble& bubble = bubbles[k];
        bubble.initScale = ScaleRange{30, 70}.draw(random);
        bubble.home = {halfW + random.between(50, 80),
                       lowestBubbleY - static_cast<double>(k) * bubbleDistance};
        // Compares with the previous bubble only. If that one is at 300 and this one at 297, this
        // one moves to between 290 and 295.
        if (k > 0 && areTooClose(bubble.home.x, bubbles[k - 1].home.x)) {
            bubble.home.x = bubbles[k - 1].home.x - random.between(5, 10);
        }
        // A random starting frame keeps the bubbles from swaying in step.
        bubble.frame = random.between(0, 500);
        bubble.speed = random.between(2, 9) / 10.0;
        bubble.alphaAmount = random.between(3, 10) / 10.0;

        bubble.image = stage.newImage(tank, "Images/peekBubble.png", {32, 32});
        bubble.image->setScale(bubble.initScale);
        renew(bubble, bubble.home.y);
        layers.push_back({bubble.image, {bubbleLayer, k, Depth::Kind::bubble}});
    }
    // Overrides the home height that the loop gave the last bubble.
    parkRideBubble();
}

void Aquarium::buildFish() {
    for (std::size_t k = 0; k < fish.size(); ++k) {
        Mover& swimmer = fish[k];
        swimmer.initScale = ScaleRange{70, 100}.draw(random);
        // The last fish starts in its waiting place. The others are spread out by index: the first
        // from halfW to halfW + 300, the second from halfW + 100 to halfW + 700.
        swimmer.home.x = &swimmer == &fish.back()
                             ? metrics.screenEdgeX + fishMargin
                             : halfW - 100 + static_cast<double>(k + 1) * random.between(100, 400);
        swimmer.home.y = halfH + fishLanes[metrics.layout].draw(random);
        swimmer.frame = random.between(0, 500);
        swimmer.speed = random.between(7, 10) / 10.0;

        swimmer.image = stage.newImage(tank, k % 2 == 0 ? "Images/peekFish2.png" : "Images/peekFish1.png",
                                       {52, 28}, swimmer.home);
        swimmer.image->setScale(swimmer.initScale);
        layers.push_back({swimmer.image, {fishLayer, k, Depth::Kind::fish}});
    }
}

void Aquarium::buildScenery() {
    for (std::size_t k = 0; k < sceneryRows.size(); ++k) {
        const SceneryRow& row = sceneryRows[k];
        const Node image = stage.newImage(tank, row.image, row.size, stageCentre + row.at);
        image->setScale(row.scale);
        image->rotation = row.rotation;
        gameImages[k] = AnimatedActor(image);
        layers.push_back({image, {row.layer, k, Depth::Kind::scenery}});
    }
}

void Aquarium::restack() {
    std::ranges::sort(layers, {}, &Layered::depth);
    for (const Layered& entry : layers) {
        // Each object goes in front of those before it, so the greatest depth ends up on top.
        entry.object->toFront();
    }
}

void Aquarium::step() {
    for (Bubble& bubble : bubbles) {
        // The last bubble stays parked until a number rides it, so rise can count on a rider when
        // it meets that bubble.
        if (&bubble != &bubbles.back() || onBubble.number) {
            rise(bubble);
        }
    }
    for (Mover& swimmer : fish) {
        if (&swimmer != &fish.back() || onFish.number ||
            swimmer.image->x < metrics.screenEdgeX + waitingMargin) {
            swim(swimmer);
        }
    }
}

void Aquarium::rise(Bubble& bubble) {
    DisplayObject& image = *bubble.image;
    image.y -= bubble.speed;
    // The sway reaches 12 to either side and takes about 754 frames to repeat.
    image.x = bubble.home.x + floatRangeBubble * std::sin(++bubble.frame / 120.0);
    const bool isRidden = &bubble == &bubbles.back();
    if (isRidden) {
        onBubble.number->y = image.y;
    }

    // popAnim lets a bubble pop, and its rider arrive, once per climb. The unseen bubble goes on
    // rising until it passes highestBubbleY.
    if (image.y < bubblePopHeight[metrics.layout] && !bubble.popAnim) {
        pop(bubble);
        if (isRidden) {
            onBubble.arrived();
        }
    } else if (image.y < highestBubbleY) {
        renew(bubble, freeBubbleStart(bubble));
    }
}

void Aquarium::pop(Bubble& bubble) {
    bubble.popAnim = true;
    // The fade is kept so that renew can stop it; a fade still running would hide the renewed
    // bubble again.
    bubble.fade = scope.tween(bubble.image, 400ms).alpha(0);
}

// Goes through the bubbles once and only ever moves the start down. Passing the bubble itself adds
// 20, so with no other in the way the result is lowestBubbleY. If one checked before it lies 2
// below addBubblesY, the start becomes 22 below that line and then 42.
double Aquarium::freeBubbleStart(const Bubble& bubble) const {
    double y = addBubblesY;
    for (const Bubble& other : bubbles | std::views::reverse) {
        if (&other == &bubble) { // it makes way for itself too
            y += bubbleDistance;
        } else if (areTooClose(y, other.image->y)) {
            y = other.image->y + bubbleDistance;
        }
    }
    return y;
}

void Aquarium::renew(Bubble& bubble, double y) {
    bubble.fade.cancel();
    bubble.image->moveTo({bubble.home.x, y});
    bubble.image->alpha = bubble.alphaAmount;
    bubble.popAnim = false;
}

void Aquarium::parkRideBubble() {
    renew(bubbles.back(), parkedBubbleY);
}

void Aquarium::swim(Mover& swimmer) {
    DisplayObject& image = *swimmer.image;
    ++swimmer.frame;
    image.x -= swimmer.speed;
    image.y = swimmer.home.y + floatRangeFish * std::sin(swimmer.frame / 120.0);
    // Only the width swings, by 0.05 to either side and twelve times as fast as the bobbing.
    image.xScale = swimmer.initScale + floatRangeScale * std::sin(swimmer.frame / 10.0);
    if (&swimmer == &fish.back() && onFish.number) {
        onFish.number->moveTo(image.position() + onFish.offset);
        if (hasPassed(onFish.number)) {
            // The rider is cleared before its callback runs, so the callback can put another
            // number on the fish without having it wiped out afterwards.
            std::exchange(onFish, {}).arrived();
        }
    }

    if (image.x < metrics.screenOriginX - fishMargin) {
        restart(swimmer);
    }
}

void Aquarium::restart(Mover& swimmer) {
    DisplayObject& image = *swimmer.image;
    // Undoes the swing in width left over from the last crossing.
    image.setScale(swimmer.initScale);
    image.moveTo({metrics.screenEdgeX + fishMargin, swimmer.home.y});
    for (const Mover& other : fish | std::views::reverse) { // it makes way for itself too
        // The fish is at distance 0 from itself, so it is moved at least once and starts 150 or
        // more beyond the edge. For the last fish that is past the waiting margin.
        if (areTooClose(image.x, other.image->x)) {
            image.x = other.image->x + random.between(50, 70);
        }
    }
}

} // namespace pemberlin::peekABoo
