/*
 * Shows one numeral, says its name, and then either closes by itself or asks the child to touch
 * it. Opening leads through the pop-in to the introduction, which branches on whether the turn is
 * a demonstration. The introduction runs in `asking`, so a touch on the numeral breaks it off and
 * goes straight to the cheer, the reward and the win. Until the question has been put,
 * `instructionsTouched` holds back hints.
 */
#include "minigames/findTheNumber/teachTurn.h"

#include "minigames/common/numerals.h"
#include "minigames/findTheNumber/layout.h"

namespace pemberlin::findTheNumber {
namespace {

constexpr LeadIn touchThe{"touchThe", sAudio.gameInstructions3, 800ms};
constexpr double floatRangeItem = 3;

int taughtNumber(const ModeOption& step) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the ladder's table is checked to name one
    return step.numbers->first;
}

} // namespace

// The order of the members matters here, since isDemonstration is worked out from isDetour. A
// detour is therefore not a demonstration, even on a step in teach mode.
TeachTurn::TeachTurn(Lesson& lesson, ModeLadder& ladder, const ModeOption& step)
    : NumeralTurn(lesson, ladder), isDetour(ladder.isDetour()),
      isDemonstration(step.mode == Mode::teach && !isDetour),
      gameNumber(newNumeralAt(taughtNumber(step), teachPlace(taughtNumber(step)), random.between(-3, 3),
                              numberImage(taughtNumber(step)).tScale)) {
    // It shrinks only after it was built at its full scale, because startTeachMode grows it back
    // to initScale.
    gameNumber->setScale(0.01);
    gameNumber.frame = 0;
    gameNumber.isFloating = false;
    BubbleNumeral& target = setTarget(gameNumber.number);
    target.node()->x = BubbleNumeral::placeOn(layout).x; // a 10 too
    finishBuilding(target);
}

void TeachTurn::openGame() {
    if (isDetour || isDemonstration) {
        startTeachMode();
    } else {
        turn.after(500ms, [this] { startTeachMode(); });
    }
    turn.everyFrame([this] { step(); });
    lesson.showChrome();
}

LeadIn TeachTurn::leadInOfHint() {
    return isDetour ? anyLeadIn() : touchThe;
}

void TeachTurn::startTeachMode() {
    if (!isDemonstration) {
        onTap(gameNumber.node, [this] { touchNumeral(); });
        onTap(instructionsBox, [this] { hint(); });
        instructionsTouched = true; // the introduction is asking already, and the guide lets it finish
    }
    turn.tween(gameNumber.node, 50ms, Ease::inExpo).alpha(1).scale(gameNumber.initScale + 0.2);
    // The delay equals the length of the first tween, so the numeral overshoots by 0.2, settles,
    // and is introduced after 100ms.
    turn.tween(gameNumber.node, 50ms, Ease::outExpo).delay(50ms).scale(gameNumber.initScale).then([this] {
        introduce();
    });
}

/// "This is a ... three", and then either "touch the ... three" or the end.
void TeachTurn::introduce() {
    speaker.play("thisIsA", sAudio.gameInstructions2);
    gameNumber.isFloating = true;
    gate.makeButtonsActive();
    // The name comes 900ms in, and the question or the end of the demonstration at 2100ms.
    asking.sequence()
        .after(900ms,
               [this] {
                   sayTarget();
                   effects.animator.animateStart(gameNumber, wiggleAnim);
               })
        .after(1200ms, [this] { isDemonstration ? endDemonstration() : askAtLast(); });
}

void TeachTurn::askAtLast() {
    ask(touchThe);
    // It has to come after ask, which would cancel it. Hints open up at 800ms, as the number is
    // being said.
    asking.after(touchThe.length, [this] { instructionsTouched = false; });
}

void TeachTurn::endDemonstration() {
    gate.makeButtonsInactive();
    ladder.finishDemonstration(savedStep());
    lesson.services.saveData.save();
    // The turn closes once the numeral has faded, without going through win, so this path awards
    // no star.
    turn.tween(gameNumber.node, 500ms, Ease::outExpo).alpha(0).then([this] { lesson.callCloseGame(); });
}

void TeachTurn::touchNumeral() {
    // With the taps gone, a second touch during the 1300ms wait cannot start another reward and
    // win. The star follows 2300ms after the touch.
    taps.cancelAll();
    if (isDetour) {
        hush();
    }
    cheer(gameNumber);
    sayFound();
    turn.after(1300ms, [this] {
        reward(gameNumber);
        win();
    });
}

void TeachTurn::step() {
    gameNumber.bob(floatRangeItem);
    if (idleHint.isDue() && !isDemonstration) {
        hint();
    }
}

} // namespace pemberlin::findTheNumber
