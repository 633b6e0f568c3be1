// The guides as they come and go with their cards on the strip.
#pragma once

#include "effects/guides.h"

namespace pemberlin {

class StripGuides {
public:
    /// Sets all three up below the screen.
    StripGuides(Engine& engine, Guides& guides, Node bgWhite);

    /// A card has come to the middle: its guide slides in, and is happy to be there.
    void bringOn(Character character);

    /// Hides the others and slides this one in, at once.
    void showOnly(Character character);

    void changeFace(Character character, Mood mood) { guides[character].changeGameCharFace(mood); }

    /// Also one that is still to be brought on.
    void hide();

    /// Hides them, and takes them off the stage when they have dropped.
    void dismiss();

    /// False keeps `bringOn` from acting, while the strip moves by itself after a prize.
    bool showSelectScreenChar = true;

private:
    void show(Character character);

    Guides& guides;
    Node bgWhite;
    Timer newCharTimer;
    Scope scope;
};

} // namespace pemberlin
