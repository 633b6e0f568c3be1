// The home screen, from one build of the strip until it is thrown away for a lesson or the parents' menu.
#pragma once

#include "menus/captions.h"
#include "menus/lessonLaunch.h"
#include "menus/menuScrolling.h"
#include "menus/progressRise.h"
#include "menus/stripGuides.h"
#include "menus/stripTouch.h"
#include "menus/toyBox.h"

namespace pemberlin {

/// Every timer of the home screen belongs to it or to one of its members, so none reaches a later screen.
class SelectScreen {
public:
    /// Builds it off the screen, to the right.
    SelectScreen(const Menus::Services& services, const MenuNeighbours& neighbours, Chrome& chrome,
                 LessonOrder& order, TitleCard::Label titleLabel, LessonLaunch::HandOver handOver);

    /// Slides in.
    void openOnTitle();

    /// Comes out from under the white cover on the lesson's card, and celebrates a prize if there was one.
    void openAfterLesson(Game level);

    /// The home button, the X or a back key.
    void back();

    /// The continue button.
    void goToNextLevelFromToyBox();

    /// Slides off to the right, and sends the guides and the buttons away. It is out of sight in 300 ms.
    void leave();

private:
    void startMoving();
    void positionMenu();
    void arriveAt(int slot);
    void showTitleButtons(bool areShown);
    void celebrateNewStage(CharacterCard& card, GameTile& tile);

    const MenuNeighbours& neighbours;
    Screens& screens;
    InputGate& gate;
    RewardState& reward;
    Chrome& chrome;
    Node bgWhite;

    OwnedNode mainContainer;
    CardStrip strip;
    Captions captions;
    StripGuides guides;
    ToyBox toyBox;
    LessonLaunch launch;
    StripTouch touch;
    ProgressRise rise;

    Listener moving;
    Scope scope;
};

} // namespace pemberlin
