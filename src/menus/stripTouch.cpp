/*
 * Turns touches into drags of the strip, steps to a neighbouring card, and taps on whatever stands
 * in the middle. A followed touch moves the strip through the motion's dragOffset, and when it
 * ends, the distance decides between tap, swipe and neither. While a toy is enlarged the strip is
 * not dragged, and taps go to the toy box. The way home runs on a timer instead, with input off
 * until the strip is heading for the title.
 */
#include "menus/stripTouch.h"

#include "core/inputGate.h"
#include "core/screenState.h"
#include "core/speaker.h"
#include "engine/engine.h"
#include "menus/lessonLaunch.h"
#include "menus/menuScrolling.h"
#include "menus/stripGuides.h"
#include "menus/toyBox.h"

#include <cmath>

namespace pemberlin {
namespace {

// How far the finger moves sideways.
constexpr double tapRange = 10;
constexpr double swipeLength = 70;
constexpr double toyBoxSwipeLength = 100;

constexpr double edgeZoneWidth = 90;

constexpr bool isBetween(double value, double least, double greatest) {
    return value > least && value < greatest;
}

} // namespace

StripTouch::StripTouch(const Menus::Services& services, CardStrip& strip, StripGuides& guides, ToyBox& toyBox,
                       LessonLaunch& launch)
    : metrics(services.metrics), screens(services.screens), gate(services.gate), speaker(services.speaker),
      strip(strip), guides(guides), toyBox(toyBox), launch(launch), scope(services.engine) {
    scope.on(services.engine.input.touches, [this](const Touch& touch) { touchedMenu(touch); });
}

void StripTouch::stepHome() {
    gate.makeButtonsInactive();
    letGo();
    menuTransTimer = scope.every(80ms, [this, reopen = gate.opener()] { homeTick(reopen); });
}

void StripTouch::touchedMenu(const Touch& touch) {
    if (touch.began()) {
        letGo();
        isFollowing = takesTouches();
    } else if (!isFollowing || !takesTouches() || touch.phase == TouchPhase::cancelled) {
        // Input that goes off in mid-drag ends the following too: the strip springs back, and
        // lifting the finger then does nothing.
        letGo();
    } else if (touch.phase == TouchPhase::ended) {
        release(touch);
    } else if (!toyBox.hasEnlargedToy()) {
        strip.motion.dragOffset = touch.x - touch.xStart;
    }
}

bool StripTouch::takesTouches() const {
    const ScreenState state = screens.currentState;
    return gate.buttonsActive() &&
           (state == ScreenState::title || state == ScreenState::select || state == ScreenState::toyBox);
}

void StripTouch::release(const Touch& touch) {
    // Read before letGo clears it. It is the distance at the last move, and stays 0 while a toy is
    // enlarged, which is why that case measures the touch itself.
    const double dragOffset = strip.motion.dragOffset;
    letGo();
    if (toyBox.hasEnlargedToy()) {
        // The strip stays put, so a smudged tap is still a tap. Only a real swipe does nothing.
        if (std::abs(touch.x - touch.xStart) <= toyBoxSwipeLength) {
            toyBox.tap(touch.point());
        }
    } else if (std::abs(dragOffset) < tapRange) {
        tap(touch.point());
    } else {
        swipe(dragOffset);
    }
    noteArrivalAtTitle();
}

void StripTouch::letGo() {
    isFollowing = false;
    strip.motion.dragOffset = 0;
}

// The order of the tests matters: an open box takes the tap wherever it falls, then come the edge
// zones, and only then the card in the middle.
void StripTouch::tap(Point at) {
    const bool isLevelWithEdgeZones = isBetween(at.y, halfH - 100, halfH + 150);
    if (toyBox.isOpen()) {
        toyBox.tap(at);
    } else if (isLevelWithEdgeZones && at.x > metrics.screenEdgeX - edgeZoneWidth) {
        if (!toyBox.comingFromGame()) {
            slide(1);
        }
    } else if (isLevelWithEdgeZones && at.x < metrics.screenOriginX + edgeZoneWidth) {
        slide(-1);
    } else if (strip.motion.centredSlot() == titleSlot) {
        launch.play();
    } else if (CharacterCard* const card = strip.centredCard()) {
        tapCard(*card, at);
    } else {
        // Neither the title nor a character card is in the middle, so it is the toy box.
        toyBox.open();
    }
}

void StripTouch::tapCard(CharacterCard& card, Point at) {
    // This area left of the middle belongs to the guide and is tested first, so it wins over a
    // tile that reaches into it.
    if (isBetween(at.x, metrics.screenOriginX + edgeZoneWidth, halfW - 30) &&
        isBetween(at.y, halfH, halfH + 150)) {
        guides.changeFace(card.detail.character, Mood::surprised);
        speaker.play("corner", speaker.gameSoundFXCurr());
    } else if (GameTile* const tile = card.tileAt(at); tile && isBetween(at.y, halfH - 100, halfH + 100)) {
        launch.startTile(card, *tile);
    }
}

void StripTouch::swipe(double dragOffset) {
    guides.showSelectScreenChar = true;
    // A drag of 40 is too long for a tap and too short for a swipe, so it moves nothing on. With
    // the box open, the same holds up to and including 100.
    if (std::abs(dragOffset) <= (toyBox.isOpen() ? toyBoxSwipeLength : swipeLength)) {
        return; // it springs back
    }
    slide(dragOffset < 0 ? 1 : -1);
    if (toyBox.isOpen()) {
        // This sets the state to select. On a swipe from the box on the left to the title, release
        // then calls noteArrivalAtTitle, which changes it to title.
        toyBox.closeInPassing();
    }
}

void StripTouch::slide(int direction) {
    guides.showSelectScreenChar = true;

    // Setting off for the title sent the guide and the home button away. A card that is called back before it
    // has left the middle needs them again.
    if (strip.motion.itemIndex() == titleSlot && strip.motion.centredSlot() != titleSlot) {
        strip.repeatArrival();
    }
    strip.motion.moveBy(direction);
    speaker.play(direction > 0 ? "slideAhead" : "slideBack", sAudio.gameSoundFX1);
}

void StripTouch::homeTick(const Callback& reopen) {
    StripMotion& motion = strip.motion;
    // From slot 3, three ticks move the target to 2, 1 and 0. The fourth finds it at the title,
    // restores the damping, stops the timer and gives input back.
    motion.transitioningMenuBack = motion.itemIndex() != titleSlot;
    if (motion.transitioningMenuBack) {
        guides.showSelectScreenChar = true;
        motion.stepTowardsTitle();
    } else {
        menuTransTimer.cancel();
        reopen();
    }
    noteArrivalAtTitle();
}

// Goes by where the strip is heading, not by where it is, so the state changes and the guide
// leaves while the title is still sliding in.
void StripTouch::noteArrivalAtTitle() {
    if (strip.motion.itemIndex() == titleSlot) {
        screens.currentState = ScreenState::title;
        guides.hide();
    }
}

} // namespace pemberlin
