// A guide's card on the strip, with a tile for each of its games.
#pragma once

#include "menus/bobbing.h"
#include "menus/gameTile.h"

#include <deque>

namespace pemberlin {

class CharacterCard {
public:
    CharacterCard(Engine& engine, const Node& menuGroup, int slot, MenuDetail detail,
                  const SavedData& savedData);

    const int slot;
    const MenuDetail detail;
    const Node group;

    // Null when there is none.
    GameTile* tileOf(Game game);
    GameTile* tileAt(Point tap);

    void fadeTiles(double alpha);
    void bob();

    /// The tile springs and then grows into the middle, while the rest of the card fades away.
    void zoomInOn(GameTile& chosen, ActorAnimator& animator);

    /// Looks at once as `zoomInOn` leaves it.
    void standZoomedOn(GameTile& chosen);
    void zoomOutFrom(GameTile& chosen);

private:
    std::vector<Node> allBut(const GameTile& chosen) const;

    BobbingPicture item;
    std::deque<GameTile> tiles;
    Scope scope;
};

} // namespace pemberlin
