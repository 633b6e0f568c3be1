// Find the Number: a turn that shows one numeral and names it.
#pragma once

#include "minigames/findTheNumber/numeralTurn.h"

namespace pemberlin::findTheNumber {

/// A demonstration ends by itself. On the first step, and on a detour, the child wins by touching the
/// numeral.
class TeachTurn : public NumeralTurn {
public:
    TeachTurn(Lesson& lesson, ModeLadder& ladder, const ModeOption& step);

    void openGame() override;

private:
    LeadIn leadInOfHint() override;

    void startTeachMode();
    void introduce();
    void askAtLast();
    void endDemonstration();
    void touchNumeral();
    void step();

    const bool isDetour;
    const bool isDemonstration;
    Numeral gameNumber;
};

} // namespace pemberlin::findTheNumber
