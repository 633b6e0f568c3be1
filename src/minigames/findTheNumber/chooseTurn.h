// Find the Number: a turn that shows two to four numerals, and asks for one of them or for two in turn.
#pragma once

#include "minigames/findTheNumber/numeralTurn.h"
#include "minigames/findTheNumber/question.h"

namespace pemberlin::findTheNumber {

class ChooseTurn : public NumeralTurn {
public:
    ChooseTurn(Lesson& lesson, ModeLadder& ladder, const ModeOption& step, LastTargets& lastTargets);

    void openGame() override;

private:
    void touchNumeral(Numeral& touched);
    void answerWrongly();
    void answerRightly(Numeral& found);
    void singleOut(const Numeral& found);
    void finishTarget(Numeral& found);
    void askSecondTarget(Numeral& found, int second);
    void step();

    LastTargets& lastTargets;
    std::optional<int> secondGameCount; ///< until it is asked for
    std::vector<Numeral> gameNumbers;   ///< in the order in which they pop in
    bool takesAnswers = true;
};

} // namespace pemberlin::findTheNumber
