// A numeral of Puzzle Fun with its slot, and the ways in which it moves.
#pragma once

#include "lesson/lesson.h"
#include "minigames/common/floater.h"
#include "minigames/puzzleFun/board.h"

namespace pemberlin::puzzleFun {

/// Each motion cuts off the one before it, so a numeral can be caught at any moment.
class Piece {
public:
    /// Builds both hidden, with the numeral at `start`.
    Piece(Lesson& lesson, const Node& gameGroup, const PiecePlan& plan, const Pose& start);

    int number() const { return plan.number; }
    const Node& numeral() const { return floater.node; }

    /// False for a distractor.
    const Node& slot() const { return slotImage; }

    bool isLoose() const { return !inSlot; }

    /// The size of the upright box round the numeral at its scatter scale and tilt, in its group.
    Size restingSize() const;
    bool isOverItsSlot() const;

    /// By how much the numeral grows on its slot when it pops in.
    double swell() const { return plan.scattered.scale + 0.4 - numeral()->yScale; }

    /// The slot shows, and the numeral spins off to its scatter place and bobs there.
    void blast();

    /// It takes on its slot's size and tilt; a distractor grows to `distractorScale`.
    void lift(double distractorScale);

    /// It shrinks again and bobs at this point of the game group.
    void putDown(Point at);

    /// Answers a tap, just after it is put down.
    void pop();

    void snapIntoSlot();
    void celebrate(ActorAnimator& animator);

    /// Call once a step.
    void bob() { floater.bob(); }

private:
    double popScale() const { return plan.scattered.scale + 0.2; }
    void stop();

    Random& random;
    const PiecePlan plan;
    Node slotImage;
    Floater floater;
    bool inSlot = false;
    Scope motion;
};

} // namespace pemberlin::puzzleFun
