// The way from the strip into a lesson: by a tile, by Play, or by the continue button.
#pragma once

#include "menus/menus.h"

#include "engine/scope.h"

namespace pemberlin {

class Captions;
class CardStrip;
class CharacterCard;
class Chrome;
class GameTile;
class LessonOrder;
class StripGuides;

/// Every way turns input off and leaves it off, so only one lesson is ever started.
class LessonLaunch {
public:
    /// Called when the white cover is fully up. It may destroy the launch.
    using HandOver = std::function<void(LessonChoice)>;

    LessonLaunch(const Menus::Services& services, CardStrip& strip, StripGuides& guides, Captions& captions,
                 Chrome& chrome, LessonOrder& order, HandOver handOver);

    void startTile(CharacterCard& card, GameTile& tile);

    /// With every game switched off it only clicks.
    void play();

    /// Moves the strip to the next lesson of the order, and starts it as a tap on its tile would.
    void startNextLesson();

private:
    /// `reopen` turns input on again if there is no lesson to go to.
    void transitionFromToyBox(const Callback& reopen);
    void goToLevel(CharacterCard& card, GameTile& tile);

    Screens& screens;
    InputGate& gate;
    SaveData& saveData;
    Speaker& speaker;
    Effects& effects;
    RewardState& reward;
    Node bgWhite;
    CardStrip& strip;
    StripGuides& guides;
    Captions& captions;
    Chrome& chrome;
    LessonOrder& order;
    HandOver handOver;
    Scope scope;
};

} // namespace pemberlin
