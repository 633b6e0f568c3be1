/*
 * Speaks a question in two parts, a lead-in and then the number, and keeps the second part waiting
 * in `asking` so that a touch or a newer question can drop it. A hint wraps such a question in the
 * thought bubble and holds `instructionsTouched` until it is over, which shuts out further hints.
 * Cheering, rewarding and winning are separate steps whose timing is left to the caller. setTarget
 * has to come before all of this, because the bubble and the spoken number both depend on it.
 */
#include "minigames/findTheNumber/numeralTurn.h"

#include "minigames/common/numerals.h"
#include "minigames/findTheNumber/layout.h"

namespace pemberlin::findTheNumber {

NumeralTurn::NumeralTurn(Lesson& lesson, ModeLadder& ladder)
    : MinigameTurn(lesson), ladder(ladder), asking(engine) {}

void NumeralTurn::closeGame() {
    asking.cancelAll();
    bubble().popOut();
    MinigameTurn::closeGame();
}

NumeralTurn::Numeral NumeralTurn::newNumeralAt(int number, Point at, double rotation, double scale) {
    const Node image = newNumeral(stage, gameGroup, numeralSetOf(lesson.choice.character), number);
    image->moveTo(at);
    image->rotation = rotation;
    image->setScale(scale);
    image->alpha = 0;
    return {image, number, random};
}

BubbleNumeral& NumeralTurn::setTarget(int number) {
    // The number also serves as the index into the banks of number sounds. The emplace below
    // destroys the numeral of an earlier target.
    gameTwoCount = number;
    return bubbleNumber.emplace(lesson.services, number);
}

void NumeralTurn::finishBuilding(const BubbleNumeral& target) {
    // The strip takes its x from the target's node, so the target must stand in its final place
    // before this is called.
    instructionsBox = newTouchArea(gameGroup, BubbleNumeral::promptStripSize, {target.node()->x, halfH});
    placeGameGroup(groupPlacements);
}

LeadIn NumeralTurn::anyLeadIn() {
    return random.oneIn(2) ? LeadIn{"canYouTouchThe", sAudio.gameInstructions1, 1100ms}
                           : LeadIn{"touchThe", sAudio.gameInstructions1, 800ms};
}

void NumeralTurn::ask(const LeadIn& leadIn) {
    asking.cancelAll();
    question.begin();
    speaker.play(leadIn.key, leadIn.channel);
    asking.after(leadIn.length, [this] {
        question.sayKey(speaker.banks.numSounds[gameTwoCount], speaker.gameButtonCurr());
    });
}

void NumeralTurn::sayTarget() {
    speaker.play(speaker.banks.numSounds[gameTwoCount], speaker.gameButtonCurr());
}

void NumeralTurn::askAgain() {
    hint();
}

bool NumeralTurn::mayAsk() const {
    return !instructionsTouched;
}

void NumeralTurn::hint() {
    if (instructionsTouched) {
        return;
    }
    instructionsTouched = true;
    idleHint.restart();
    speaker.stopPrompts();
    bubble().popIn();
    const LeadIn leadIn = leadInOfHint();
    ask(leadIn);
    // This has to follow ask, which empties `asking`. With a lead-in of 1100ms the bubble leaves
    // just as the number is said, and the next hint is possible at 2400ms.
    asking.sequence().after(leadIn.length, [this] { bubble().popOut(); }).after(1300ms, [this] {
        instructionsTouched = false;
    });
}

void NumeralTurn::cheer(Numeral& found) {
    // Among what this drops is the step of a hint that would clear instructionsTouched, so the
    // flag set next stays set and hints keep quiet during the praise.
    asking.cancelAll();
    instructionsTouched = true;
    idleHint.restart();
    bubble().popOut(700ms);

    // It springs from where it has bobbed to, in front of the others, but neither swollen from its pop-in nor
    // askew from a wiggle.
    found.isFloating = false;
    found.initY = found->y;
    effects.animator.resetItemAnim(found);
    found->toFront();
    turn.after(5ms, [this, &found] { effects.animator.animateStart(found, springy); });

    guide.changeGameCharFace(Mood::happy);
    burstBubbles(found->contentPosition());
}

void NumeralTurn::reward(Numeral& found) {
    playRandomRewardSound();
    found.takeRestPose();
    effects.animator.animateStart(found, random.pick(rewardAnims));
    reactAtRandom();
}

void NumeralTurn::win() {
    endGame();
    ladder.win();
    turn.after(1000ms, [this] {
        // The file is written only when the ladder reports that the saved step has risen.
        if (ladder.raiseSavedStep(savedStep())) {
            lesson.services.saveData.save();
        }
        lesson.award();
    });
}

int& NumeralTurn::savedStep() {
    return lesson.services.saveData.savedData.game2Step();
}

} // namespace pemberlin::findTheNumber
