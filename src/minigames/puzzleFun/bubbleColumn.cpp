/*
 * Builds a column of bubbles below the screen and, once started, moves each one up at its own
 * speed every frame while it sways about the x it was built with. A bubble that passes the fade
 * line gets one fade, and once its alpha is zero it is no longer moved.
 */
#include "minigames/puzzleFun/bubbleColumn.h"

#include "core/screenMetrics.h"

#include <cmath>

namespace pemberlin::puzzleFun {
namespace {

constexpr int bubbleCount = 50;
constexpr double floatRangeBubble = 12;
constexpr double fadeLine = halfH - 130;

} // namespace

BubbleColumn::BubbleColumn(Engine& engine, const Node& gameGroup, double screenEdgeY)
    : group(engine.stage.newGroup(gameGroup)), fades(engine) {
    Random& random = engine.random;
    for (int i = 0; i < bubbleCount; ++i) {
        const Node image = engine.stage.newImage(group, bubblePicture, {32, 32});
        image->setScale(random.between(50, 200) / 100.0);
        image->moveTo({halfW + random.between(-20, 220), screenEdgeY + 100 + 7 * i});
        // The first bubble has no neighbour to compare with. After one at 300, a draw of 304 is
        // moved to between 285 and 290.
        if (i > 0 && std::abs(image->x - bubbles.back().initX) < 10) { // not right behind the one before
            image->x = bubbles.back().initX - random.between(10, 15);
        }
        bubbles.push_back({image, image->x, random.between(0, 500), random.between(30, 35) / 7.0});
        image->alpha = random.between(3, 10) / 10.0;
    }
}

void BubbleColumn::start(Scope& scope) {
    toFront();
    scope.everyFrame([this] {
        for (Bubble& bubble : bubbles) {
            if (bubble.image->alpha > 0) {
                rise(bubble);
            }
        }
    });
}

void BubbleColumn::rise(Bubble& bubble) {
    const Node& image = bubble.image;
    image->y -= bubble.speed;
    // Worked out from initX each time, so the sway never drifts: at most 12 to either side.
    image->x = bubble.initX + floatRangeBubble * std::sin(++bubble.frame / 120.0);
    if (image->y < fadeLine && !bubble.isFading) {
        // Without the flag, every later frame would start another fade.
        bubble.isFading = true;
        fades.tween(image, 400ms).alpha(0);
    }
}

} // namespace pemberlin::puzzleFun
