/*
 * Runs a turn in which the child picks the asked numerals out among others. A right touch starts a
 * timed chain that singles the numeral out and rewards it, then either asks for the second target
 * among the same numerals or wins the turn. `takesAnswers` shuts out further touches for that
 * whole chain. Timers and tap handlers hold references into `gameNumbers`, so the vector must not
 * grow or be reordered once the game is open.
 */
#include "minigames/findTheNumber/chooseTurn.h"

#include "minigames/common/numerals.h"
#include "minigames/findTheNumber/layout.h"

namespace pemberlin::findTheNumber {
namespace {

constexpr LeadIn nowTouchThe{"nowTouchThe", sAudio.gameInstructions1, 1200ms};
constexpr Millis flightTime = 300ms;

} // namespace

ChooseTurn::ChooseTurn(Lesson& lesson, ModeLadder& ladder, const ModeOption& step, LastTargets& lastTargets)
    : NumeralTurn(lesson, ladder), lastTargets(lastTargets) {
    const Targets targets = drawTargets(random, step, lastTargets);
    secondGameCount = targets.second;
    for (const Choice& choice : placeChoices(random, drawNumberOptions(engine, step, targets))) {
        gameNumbers.push_back(newNumeralAt(choice.number, choice.at, choice.rotation, choice.scale));
    }
    // The places are already given out, so shuffling changes only the order of popping in.
    if (step.randomOrder) {
        engine.randomizeTable(gameNumbers);
    }
    finishBuilding(setTarget(targets.first));
}

void ChooseTurn::openGame() {
    ask(anyLeadIn());
    onTap(instructionsBox, [this] { hint(); });
    gate.makeButtonsActive();
    for (std::size_t place = 0; place < gameNumbers.size(); ++place) {
        Numeral& numeral = gameNumbers[place];
        popIn(numeral.node, popInDelay(place), [this, &numeral] {
            speaker.playPop();
            // Attached from the callback of the pop-in, so a numeral that is still to come takes
            // no touch.
            onTap(numeral.node, [this, &numeral] { touchNumeral(numeral); });
        });
    }
    turn.everyFrame([this] { step(); });
    lesson.showChrome();
}

void ChooseTurn::touchNumeral(Numeral& touched) {
    if (takesAnswers) {
        touched.number == gameTwoCount ? answerRightly(touched) : answerWrongly();
    }
}

void ChooseTurn::answerWrongly() {
    asking.cancelAll();
    question.cut();
    idleHint.restart();
    bubble().popOut();
    speaker.playEffect("incorrect");
    // A miss on 5 sends the ladder to the step that demonstrates 5, and this turn closes without a
    // win. The close is left to a timer, so that it does not run inside the touch handler. For 1
    // there is no such step, and the turn goes on.
    if (ladder.takeDetour(gameTwoCount)) {
        lastTargets = {};
        gate.makeButtonsInactive();
        turn.after(0ms, [this] { lesson.callCloseGame(); });
    } else {
        instructionsTouched = false; // the turn goes on, and the child may well want to hear it again
    }
}

void ChooseTurn::answerRightly(Numeral& found) {
    takesAnswers = false;
    for (Numeral& numeral : gameNumbers) {
        numeral.isFloating = false;
    }
    cheer(found);
    // The delays add up: singling out starts at 150 ms, its flight lasts from 810 to 1110 ms, and
    // the target is finished at 1750 ms, when the numeral has long landed.
    turn.sequence()
        .after(150ms, [this, &found] { singleOut(found); })
        .after(300ms, [this] { sayFound(); })
        .after(1300ms, [this, &found] { finishTarget(found); });
}

/// The others fade, and the one that was found flies to the middle.
void ChooseTurn::singleOut(const Numeral& found) {
    speaker.playEffect("corner");
    for (const Numeral& other : gameNumbers) {
        if (&other != &found) {
            lasting.tween(other.node, 500ms, Ease::outExpo).alpha(0);
        }
    }
    lasting.tween(found.node, flightTime, Ease::inOutExpo)
        .delay(660ms)
        .position(teachPlace(found.number))
        .scale(numberImage(found.number).tScale);
}

void ChooseTurn::finishTarget(Numeral& found) {
    reward(found);
    if (secondGameCount) {
        // `second` is copied because the field is emptied once it is asked for. The next right
        // answer then finds it empty and wins.
        turn.after(1200ms, [this, &found, second = *secondGameCount] { askSecondTarget(found, second); });
    } else {
        win();
    }
}

/// All stand as they did, the one that was found among them.
void ChooseTurn::askSecondTarget(Numeral& found, int second) {
    setTarget(second);
    secondGameCount.reset();
    for (Numeral& other : gameNumbers) {
        if (&other != &found) {
            other.isFloating = true;
            turn.tween(other.node, 500ms, Ease::inExpo).delay(200ms).alpha(1);
        }
    }
    // Comes before the tween below, which reads its goal from the numeral. Only the `RestPose`
    // part is assigned, so the node stays the same.
    static_cast<RestPose&>(found) = found.orig;
    lasting.tween(found.node, flightTime, Ease::inOutExpo)
        .position(found.initPosition())
        .rotation(found.initR)
        .scale(found.initScale)
        .then([&found] { found.isFloating = true; }); // not before: bobbing would pull it out of its flight

    ask(nowTouchThe);
    // Answers stay shut through the 1200 ms lead-in. By then the flight back (300 ms) and the
    // fades (200 + 500 ms) are over.
    turn.after(nowTouchThe.length, [this] {
        takesAnswers = true;
        instructionsTouched = false;
    });
}

void ChooseTurn::step() {
    for (Numeral& numeral : gameNumbers) {
        numeral.bob();
    }
    if (idleHint.isDue()) {
        hint();
    }
}

} // namespace pemberlin::findTheNumber
