/*
 * Builds a card's picture and tiles, finds a tile by game or by tap, and switches between the
 * resting look and one zoomed tile. The work of a zoom is divided: the chosen tile moves and
 * scales itself, while the card fades everything that allBut returns. zoomOutFrom brings back the
 * resting look.
 */
#include "menus/characterCard.h"

#include "core/screenMetrics.h"
#include "engine/engine.h"

#include <algorithm>

namespace pemberlin {
namespace {

/// A chosen tile's spring is over by then.
constexpr Millis zoomDelay = 401ms;

BobbingPicture newPicture(Stage& stage, const Node& card, std::string_view imageID) {
    return {stage.newImage(card, "Images/UI/slide" + std::string(imageID) + ".png", {360, 272})};
}

} // namespace

// `cardDetail` is moved from in the first initialisers, so later ones and the body read `detail`,
// which is declared before `item`.
CharacterCard::CharacterCard(Engine& engine, const Node& menuGroup, int slot, MenuDetail cardDetail,
                             const SavedData& savedData)
    : slot(slot), detail(std::move(cardDetail)), group(engine.stage.newGroup(menuGroup)),
      item(newPicture(engine.stage, group, detail.imageID)), scope(engine) {
    group->y = halfH;
    for (const Game game : detail.lessonDetails) {
        // The count of tiles so far serves as the index of the new one: the third tile gets index
        // 2 here and number 3 below.
        const TileOffset pose = tilePositionOffset(detail.lessonDetails.size(), tiles.size());
        tiles.emplace_back(engine, group, game, static_cast<int>(tiles.size()) + 1, pose,
                           savedData.progressOf(game));
    }
}

GameTile* CharacterCard::tileOf(Game game) {
    const auto found = std::ranges::find(tiles, game, &GameTile::gameID);
    return found == tiles.end() ? nullptr : &*found;
}

// Where the squares of two tiles overlap, the earlier tile wins.
GameTile* CharacterCard::tileAt(Point tap) {
    const auto found = std::ranges::find_if(tiles, [tap](const GameTile& tile) { return tile.isHitBy(tap); });
    return found == tiles.end() ? nullptr : &*found;
}

void CharacterCard::fadeTiles(double alpha) {
    for (GameTile& tile : tiles) {
        tile.fadeTo(alpha);
    }
}

void CharacterCard::bob() {
    item.bob();
    for (GameTile& tile : tiles) {
        tile.bob();
    }
}

void CharacterCard::zoomInOn(GameTile& chosen, ActorAnimator& animator) {
    group->toFront();
    // The tile and the fades share one delay, just past the 400 ms spring, so both start at 401 ms
    // and end at 1101 ms.
    chosen.choose(animator, zoomDelay);
    for (const Node& part : allBut(chosen)) {
        scope.tween(part, 700ms, Ease::outExpo).delay(zoomDelay).alpha(0);
    }
}

void CharacterCard::standZoomedOn(GameTile& chosen) {
    chosen.standZoomed();
    for (const Node& part : allBut(chosen)) {
        part->alpha = 0;
    }
}

void CharacterCard::zoomOutFrom(GameTile& chosen) {
    chosen.returnToRest();
    for (const Node& part : allBut(chosen)) {
        scope.tween(part, 700ms, Ease::outExpo).alpha(1);
    }
}

// Tiles are told apart by address. It returns their faces rather than the tiles, so these fades
// work on a different node from the one fadeTo tweens.
std::vector<Node> CharacterCard::allBut(const GameTile& chosen) const {
    std::vector parts{item.image};
    for (const GameTile& tile : tiles) {
        if (&tile != &chosen) {
            parts.push_back(tile.face());
        }
    }
    return parts;
}

} // namespace pemberlin
