// A game's tile on a character card.
#pragma once

#include "effects/animatedActor.h"
#include "menus/menuDetails.h"
#include "menus/progressBar.h"

namespace pemberlin {

class ActorAnimator;

class GameTile {
public:
    /// The scale of a tile that is chosen.
    static constexpr double scaleUpTo = 1.25;

    GameTile(Engine& engine, const Node& card, Game game, int number, TileOffset pose,
             GameProgressEntry progress);

    const Game gameID;
    const int number; ///< its place among the card's tiles, from 1

    /// On the stage.
    Point centre() const { return tile->contentPosition(); }

    /// It takes a square round its centre, whatever its scale.
    bool isHitBy(Point tap) const;

    /// Its picture and its bar, for the card to fade when another tile is chosen.
    const Node& face() const { return faceGroup; }
    const ProgressBar& bar() const { return progressBar; }

    /// As its card comes and goes.
    void fadeTo(double alpha);
    void bob();

    /// Springs, and after `zoomDelay` grows into the middle of the card.
    void choose(ActorAnimator& animator, Millis zoomDelay);

    /// Stands at once as `choose` leaves it.
    void standZoomed();
    void returnToRest();

private:
    AnimatedActor tile;
    Node faceGroup;
    ProgressBar progressBar;
    TileOffset rest;
    int frame;
    bool scaleTransitioning = false;
    Tween trans;
    Scope scope;
};

} // namespace pemberlin
