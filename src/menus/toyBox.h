// What the toy box does: it opens and closes, lets a toy be taken out and played with, and reveals a new one.
#pragma once

#include "menus/enlargedToy.h"
#include "menus/menus.h"

namespace pemberlin {

class CardStrip;
class Chrome;

/// Input is off while the box or a toy is on its way, so one action ends before the next begins.
class ToyBox {
public:
    ToyBox(const Menus::Services& services, CardStrip& strip, Chrome& chrome);

    bool isOpen() const;
    bool hasEnlargedToy() const { return currentUnlockable.has_value(); }

    /// The continue button comes with the first prize of the run, so long as there is a game to go on to.
    bool offersContinue() const;

    /// From the reveal of a new toy until the box is closed by a tap or the back button.
    bool comingFromGame() const { return isComingFromGame; }

    void open();

    /// Opens by itself, and pops the toy just won into its place.
    void openToyBox();

    /// A tap while it is open.
    void tap(Point at);

    /// Puts the enlarged toy back, or else closes.
    void back();

    /// Closes as the strip moves on, and leaves input and the buttons to the strip.
    void closeInPassing();

private:
    Toy* toyAt(Point tap) const;
    void swingOpen();
    void close();
    void enlarge(Toy& toy);
    void endStarburstSelect(EnlargedToy& enlarged);
    void popNewToy();
    void finishReveal();

    Engine& engine;
    Screens& screens;
    InputGate& gate;
    Speaker& speaker;
    Effects& effects;
    RewardState& reward;
    CardStrip& strip;
    ToyBoxCard& card;
    Chrome& chrome;
    std::optional<EnlargedToy> currentUnlockable;
    bool isComingFromGame = false;
    Scope scope;
};

} // namespace pemberlin
