// Find the Number: the child's way up the ladder within one lesson. Steps are counted from 1.
#pragma once

#include "minigames/findTheNumber/content.h"

namespace pemberlin::findTheNumber {

/// It holds the working step, which is dropped with the lesson. The saved step follows it one step at a time,
/// and may lag behind.
class ModeLadder {
public:
    static constexpr int lastStep = static_cast<int>(game2ModeOptions.size());

    explicit ModeLadder(int firstStep) : game2CurMode(firstStep) {}

    /// The step from which the next turn is built. Past the top, that is the last one.
    const ModeOption& beginTurn();

    int step() const { return game2CurMode; }

    /// Whether the step is taught again because its numeral was missed.
    bool isDetour() const { return game2PrevMode.has_value(); }

    /// A demonstration has been watched to its end. Both steps move on.
    void finishDemonstration(int& savedStep);

    /// A turn was won by a touch. A detour leads back to the step that was missed.
    void win();

    /// After a win: raises the saved step by one if it lags behind, and says whether it did.
    bool raiseSavedStep(int& savedStep) const;

    /// The number was missed: goes to the step that demonstrates it. False for 1, which has none.
    bool takeDetour(int number);

private:
    int game2CurMode;
    std::optional<int> game2PrevMode;

    /// The wins on the drawn steps since the lesson climbed onto them. A lesson that starts there has none.
    std::optional<int> loopWins;
};

} // namespace pemberlin::findTheNumber
