/*
 * Lays out a burst picture and a ring of flowers at one centre, then moves them in three stages.
 * The constructor fixes each flower's picture, size and ring spot by chance, `open` starts the
 * flights outward, and `step` adds small changes per frame on top of them. `close` sends
 * everything back to the centre. `step` and the tweens write to the same nodes, so each flower
 * keeps its current flight for `step` to consult.
 */
#include "rewards/starburst.h"

#include "engine/engine.h"

#include <cmath>
#include <numbers>
#include <string>

namespace pemberlin {
namespace {

constexpr double ringRadius = 145;
constexpr int ringSlotCount = 140;

/// The slots of the ring in which each flower may stand: clockwise, with slot 1 at the right.
struct SlotRange {
    int first;
    int last;
};
// The last range runs past 140 on purpose: slot 146 lies one turn after slot 6, at the same spot.
constexpr auto ringSlots =
    std::to_array<SlotRange>({{26, 34}, {46, 49}, {64, 76}, {84, 88}, {106, 114}, {126, 134}, {146, 154}});

/// On the prize screen this one would lie on the guide's face.
constexpr std::size_t leftmostFlower = 2;

constexpr int flowerPictureCount = 5;

constexpr double scaleOf(Starburst::Setting setting) {
    return setting == Starburst::Setting::toyBox ? 1.2 : 1;
}

} // namespace

Starburst::Starburst(Engine& engine, Setting setting, const Node& group, Point centre)
    : random(engine.random), setting(setting), centre(centre),
      giftStarBurst(engine.stage.newImage(group, "Images/starburst.png", {470, 470}, centre)), scope(engine) {
    giftStarBurst->setScale(0.01);
    giftStarBurst->alpha = 0;

    const double radius = ringRadius * scaleOf(setting);
    int picture = 0;
    for (std::size_t i = 0; i < giftFlowers.size(); ++i) {
        // Draws again while the picture equals the previous flower's. Starting from 0, which is no
        // picture, lets the first draw stand.
        for (const int neighbour = picture; picture == neighbour;) {
            picture = random.between(1, flowerPictureCount);
        }
        Flower& flower = giftFlowers[i];
        flower.image = engine.stage.newImage(
            group, "Images/Particles/flower" + std::to_string(picture) + ".png", {68, 68}, centre);
        flower.image->setScale(random.between(50, 100) / 100.0 * scaleOf(setting));

        const int slot = random.between(ringSlots[i].first, ringSlots[i].last);
        // Slot 1 gives angle 0, and slot 36 gives 35/140 of a turn, a quarter.
        const double angle = (slot - 1) * 2 * std::numbers::pi / ringSlotCount;
        flower.ringSpot = centre + Point{radius * std::cos(angle), radius * std::sin(angle)};
    }
    // Only the alpha hides it: it still flies and sways, and `open` must not tween a flower's
    // alpha.
    if (setting == Setting::prizeScreen) {
        giftFlowers[leftmostFlower].image->alpha = 0;
    }
}

void Starburst::open() {
    giftStarBurst->setScale(0.1);
    scope.tween(giftStarBurst, 300ms, Ease::outExpo).scale(scaleOf(setting)).alpha(0.6);
    for (Flower& flower : giftFlowers) {
        flower.rotationRate = random.between(1, 2) / 10.0;
        flower.floatTiming = random.between(20, 40);
        flower.flight = scope.tween(flower.image, 860ms, Ease::outExpo).position(flower.ringSpot);
    }
}

void Starburst::step(const AnimatedActor& toy) {
    const bool isPrize = setting == Setting::prizeScreen;
    giftStarBurst->rotation -= 0.5;
    if (!toy.isAnimating()) {
        // The count stands still while the toy animates, and with it the phase of the flowers'
        // sway.
        const int phase = isPrize ? ++frame2 : frame2++;
        if (!isClosing) {
            toy->setScale(toy.initScale + 0.03 * std::sin(phase / 25.0));
        }
    }
    for (const Flower& flower : giftFlowers) {
        DisplayObject& image = *flower.image;
        const double sway = std::sin(static_cast<double>(frame2) / flower.floatTiming);
        image.rotation += flower.rotationRate;
        image.xScale += 0.0012 * sway;
        image.yScale += 0.0012 * sway;

        // Round a prize the flowers tremble on their spots, once they are there; in the toy box they float.
        image.y = (isPrize && !flower.flight.pending() ? flower.ringSpot.y : image.y) + 0.1 * sway;
        if (isPrize) {
            image.toFront();
        }
    }
}

void Starburst::close(Callback closed) {
    isClosing = true;
    const auto shrink = [this](const Node& node) {
        return scope.tween(node, 600ms, Ease::inExpo).position(centre).alpha(0).scale(0.01);
    };
    for (Flower& flower : giftFlowers) {
        // Replacing the flight makes it pending again, so `step` on the prize screen stops pinning
        // the flower to its ring spot while it shrinks.
        flower.flight = shrink(flower.image);
    }
    shrink(giftStarBurst).then(std::move(closed));
}

} // namespace pemberlin
