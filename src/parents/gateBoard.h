// What the parental gate looks like: a framed keypad under three number words, on a backdrop of its own.
#pragma once

#include "engine/stage.h"

#include <array>

namespace pemberlin {

inline constexpr std::size_t gateCodeLength = 3;

/// Built hidden.
struct GateBoard {
    /// A TV has a hand cursor instead of a close mark.
    GateBoard(Stage& stage, const std::string& font, bool isTV);

    void toFront() const;
    void pointAt(int digit) const;

    OwnedNode gateBG;
    OwnedNode parentalGateGroup; ///< the frame and all that is on it
    Node gateNumberWords;
    std::array<Node, gateCodeLength> gateNumbers; ///< the slots that show what was entered
    std::array<Node, 10> gateNumberButtons;       ///< by digit
    Node gateCursor;
};

enum class Direction { left, right, up, down };

/// The digit next to another on the keypad. Rows and columns wrap round.
int neighbourOf(int digit, Direction direction);

} // namespace pemberlin
