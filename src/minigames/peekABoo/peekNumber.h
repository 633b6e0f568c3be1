// One number of a turn. It peeks out or takes a ride, hides again and turns up somewhere else, until the turn
// is answered.
#pragma once

#include "minigames/peekABoo/aquarium.h"
#include "minigames/peekABoo/rules.h"

namespace pemberlin::peekABoo {

/// What the numbers of one turn share.
struct Hideout {
    const LessonServices& services;
    Aquarium& aquarium;
    Node gameGroup; ///< placed like the aquarium, and just in front of it
    int findNumber;
    SpotSet takenNumPos{};
};

class PeekNumber {
public:
    /// Builds it hidden. `index` is its place among the turn's numbers.
    PeekNumber(Hideout& hideout, int id, std::size_t index);

    /// Invisible, and larger than the number. It follows it, and is hit only while the number is out.
    const Node& touchBox() const { return box; }

    /// Where it stands on the stage.
    Point contentPosition() const { return image->contentPosition(); }

    bool isAsked() const { return id == hideout.findNumber; }

    /// From `sendBack` until it turns up again.
    bool isSentBack() const { return sentBack; }

    /// Puts it at another spot than its last, and starts it on its round there.
    void showNumber();

    /// It was touched, but is not the one: it goes at once, and turns up elsewhere.
    void sendBack();

    /// Another number was found: it goes for good.
    void sendAway();

    /// It was found: it stops where it is, upright and in front of all scenery.
    void standFound();

    /// The found number flies to the middle of the water, grows to its full size and turns orange.
    void presentItself();

    /// It stops whatever it does, and fades with its turn.
    void fadeOut();

    /// Call once a step, after the aquarium has moved.
    void step();

private:
    const PeekSpot& spot() const { return numberPositions.at(currentPos.value_or(0)); }
    double peekScale() const;

    void takeNextSpot();
    void peekOut();
    void showOff();
    void leaveRide();
    void stop();
    Tween slideBack();
    void moveOnAfter(Millis delay);
    void setTouchable(bool touchable) { box->isHitTestable = touchable; }

    Hideout& hideout;
    Aquarium& aquarium;
    Speaker& speaker;
    ActorAnimator& animator;
    const int id;
    const std::size_t index;

    const OwnedNode image;
    AnimatedActor actor;
    Node box;
    std::optional<std::size_t> currentPos;
    bool sentBack = false;
    bool startColorTransitions = false;

    Scope round; ///< what it does at its present spot
};

} // namespace pemberlin::peekABoo
