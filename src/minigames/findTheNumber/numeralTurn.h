// Find the Number: what its two kinds of turn do alike. They ask for a number, ask again, and cheer its
// finding.
#pragma once

#include "minigames/common/bubbleNumeral.h"
#include "minigames/common/minigameTurn.h"
#include "minigames/findTheNumber/modeLadder.h"

namespace pemberlin::findTheNumber {

/// The words before the number in a question.
struct LeadIn {
    std::string_view key;
    AudioChannel channel;
    Millis length; ///< until the number is said
};

class NumeralTurn : public MinigameTurn {
public:
    void closeGame() override;

protected:
    struct Numeral : Floater {
        Numeral(Node image, int number, Random& random)
            : Floater(std::move(image), random), number(number), orig(*this) {}

        int number;
        RestPose orig; ///< where it was built
    };

    NumeralTurn(Lesson& lesson, ModeLadder& ladder);

    /// Hidden, at the pose given.
    Numeral newNumeralAt(int number, Point at, double rotation, double scale);

    /// From now on the questions and the thought bubble are about this number.
    BubbleNumeral& setTarget(int number);

    /// The number in the thought bubble. The turns set their first target while they are built.
    BubbleNumeral& bubble() {
        return *bubbleNumber; // NOLINT(bugprone-unchecked-optional-access): see above
    }

    /// Lays the strip that repeats the question over the guide, and puts the game group in its place.
    void finishBuilding(const BubbleNumeral& target);

    /// One of the two ways to ask, at even odds.
    LeadIn anyLeadIn();
    virtual LeadIn leadInOfHint() { return anyLeadIn(); }

    /// Speaks the question, in place of any that is unfinished.
    void ask(const LeadIn& leadIn);

    /// Names the number without asking for it.
    void sayTarget();

    /// Asks again, with the number in the thought bubble, unless a hint or an answer is under way.
    void hint();
    void askAgain() override;
    bool mayAsk() const override;

    /// The right numeral is touched: the question breaks off, and the numeral springs in a burst of bubbles.
    void cheer(Numeral& found);
    void sayFound() { speaker.playVoice(speaker.banks.numV2Sounds[gameTwoCount]); }
    void reward(Numeral& found);

    /// Moves up the ladder, and awards the star a second later.
    void win();

    /// In the saved record, which is still to be saved when it is changed.
    int& savedStep();

    ModeLadder& ladder;
    int gameTwoCount = 0;                      ///< the number that is asked for
    std::optional<BubbleNumeral> bubbleNumber; ///< through `bubble`
    Node instructionsBox;
    bool instructionsTouched = false; ///< while a hint or an answer is under way
    Scope asking;                     ///< what is still to come of a question, which a touch breaks off
};

} // namespace pemberlin::findTheNumber
