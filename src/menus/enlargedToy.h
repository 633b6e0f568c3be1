// A toy taken out of its place in the open box, and shown large before a starburst.
#pragma once

#include "menus/toyBoxCard.h"
#include "rewards/starburst.h"

namespace pemberlin {

class Speaker;

class EnlargedToy {
public:
    EnlargedToy(Engine& engine, ActorAnimator& animator, Speaker& speaker, const Node& card, Toy& toy);

    /// Plays its animation and its sounds from the start.
    void play();

    /// Shrinks away, and then lies invisible on its place. `gone` may destroy this.
    void putBack(Callback gone);

private:
    void stopPlaying();

    ActorAnimator& animator;
    Speaker& speaker;
    Toy& toy;
    Starburst starburst;
    Timer playTimer;
    Scope scope;
};

} // namespace pemberlin
