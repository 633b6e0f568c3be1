/*
 * Builds a tile from an outer group, which moves, scales and fades, and a face inside it with the
 * picture and the bar. `scaleTransitioning` decides who moves the outer group: bob swings it about
 * its rest pose when the flag is off, leaves it to the tweens while it grows or shrinks, and
 * swings it about the card's middle at full size.
 */
#include "menus/gameTile.h"

#include "effects/itemAnimations.h"
#include "engine/engine.h"

#include <cmath>

namespace pemberlin {
namespace {

constexpr double reach = 55;

Node newFace(Stage& stage, const Node& tile, Game game) {
    Node face = stage.newGroup(tile);
    stage.newImage(face, "Images/UI/game" + std::to_string(numberOf(game)) + ".png", {192, 168});
    return face;
}

} // namespace

// Starting at 60 frames times its number puts each tile 2 radians ahead of the one before in the
// wave, so they don't rise together.
GameTile::GameTile(Engine& engine, const Node& card, Game game, int number, TileOffset pose,
                   GameProgressEntry progress)
    : gameID(game), number(number), tile(engine.stage.newGroup(card)),
      faceGroup(newFace(engine.stage, tile.node, game)), progressBar(engine.stage, faceGroup, progress),
      rest(pose), frame(60 * number), scope(engine) {
    tile->moveTo(rest.at);
    tile->rotation = rest.rotation;
    tile->setScale(rest.scale);
}

bool GameTile::isHitBy(Point tap) const {
    const Point away = tap - centre();
    // The edge is outside: 54 away on both axes is a hit, 55 on either is not.
    return std::abs(away.x) < reach && std::abs(away.y) < reach;
}

void GameTile::fadeTo(double alpha) {
    trans.cancel();
    trans = scope.tween(tile.node, 300ms, Ease::outExpo).alpha(alpha);
}

void GameTile::bob() {
    if (scaleTransitioning && tile->xScale < scaleUpTo) {
        return; // a tween has it
    }
    ++frame;
    const double wave = std::sin(frame / 30.0);
    // This is added to the rotation frame by frame, not set, so the small steps build up to a slow
    // sway about 1.6 wide.
    const double sway = 0.02 * std::cos(frame / 40.0);
    if (scaleTransitioning) {
        tile->y = 1.5 * scaleUpTo * wave;
        tile->rotation += scaleUpTo * sway;
    } else {
        tile->y = rest.at.y + 1.5 * wave;
        tile->rotation += sway;
        tile->setScale(rest.scale + 0.01 * wave);
    }
}

void GameTile::choose(ActorAnimator& animator, Millis zoomDelay) {
    // Set before the spring starts, so that bob keeps off a tile still below full scale.
    scaleTransitioning = true;
    tile.takeRestPose();
    tile->toFront();
    animator.animateStart(tile, {Animation::springy, Trail::none, 400ms});
    scope.tween(tile.node, 700ms, Ease::outExpo).delay(zoomDelay).position({0, 0}).scale(scaleUpTo);
}

void GameTile::standZoomed() {
    scaleTransitioning = true;
    tile->moveTo({0, 0});
    tile->setScale(scaleUpTo);
}

void GameTile::returnToRest() {
    scope.tween(tile.node, 700ms, Ease::outExpo).position(rest.at).scale(rest.scale).then([this] {
        // Cleared only when the tween is done. Any earlier, bob would set y and scale against it.
        scaleTransitioning = false;
    });
}

} // namespace pemberlin
