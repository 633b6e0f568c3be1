// The toy that was in the gift, before its starburst: it shows itself, plays, and shrinks away.
#pragma once

#include "lesson/lessonServices.h"
#include "rewards/giftOptions.h"
#include "rewards/starburst.h"

namespace pemberlin {

class PrizeScreen {
public:
    /// Builds it hidden around `centre`. The bursting `gift` is kept in front of the toy.
    PrizeScreen(const LessonServices& services, CharacterController& guide, const GiftOption& prize,
                Point centre, Node gift, Callback ended);

    Point prizePosition() const { return toy.initPosition(); }

    /// Brings the toy on. It plays at a touch anywhere, or by itself after a while.
    void show();

    /// Nothing more happens, and `ended` is not called.
    void stop();

private:
    void step();
    void waitForTap();
    void playPrize();
    void shrinkAway();

    const LessonServices& services;
    CharacterController& guide;
    const GiftOption& prize;
    Node gift;
    Callback ended;

    Starburst starburst;
    OwnedNode giftRewardIcon;
    AnimatedActor toy;
    Scope waiting;
    Scope scope;
};

} // namespace pemberlin
