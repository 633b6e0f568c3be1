// What the child's finger does to the strip: drags, swipes and taps, and the way home.
#pragma once

#include "core/screenMetrics.h"
#include "engine/scope.h"
#include "menus/menus.h"

namespace pemberlin {

class CardStrip;
class CharacterCard;
class LessonLaunch;
class StripGuides;
class ToyBox;

/// It follows only a touch that began while input was on, and that no button claimed.
class StripTouch {
public:
    StripTouch(const Menus::Services& services, CardStrip& strip, StripGuides& guides, ToyBox& toyBox,
               LessonLaunch& launch);

    /// Runs back to the title card by card. Input is off meanwhile.
    void stepHome();

private:
    void touchedMenu(const Touch& touch);
    bool takesTouches() const;
    void release(const Touch& touch);
    void letGo();
    void tap(Point at);
    void tapCard(CharacterCard& card, Point at);
    void swipe(double dragOffset);
    void slide(int direction);
    void homeTick(const Callback& reopen);
    void noteArrivalAtTitle();

    const ScreenMetrics& metrics;
    Screens& screens;
    InputGate& gate;
    Speaker& speaker;
    CardStrip& strip;
    StripGuides& guides;
    ToyBox& toyBox;
    LessonLaunch& launch;
    bool isFollowing = false;
    Timer menuTransTimer;
    Scope scope;
};

} // namespace pemberlin
