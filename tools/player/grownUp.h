// What a grown-up can do and a child cannot: read the parental gate's words, and get past it.
#pragma once

#include "drive/gameHarness.h"

namespace pemberlin {

/// The digits that the open gate spells out, such as "720".
std::string readGateCode(const Harness& game);

/// Taps the gate's keys, each as soon as the game takes input.
void tapDigits(GameHarness& game, std::string_view digits);

/// Taps a button of the title card, and waits until the gate behind it takes input.
void openGate(GameHarness& game, std::string_view button = "forParentsButton.png");

/// Opens the gate, passes it, and waits until what lies behind it takes input.
void passGate(GameHarness& game, std::string_view button = "forParentsButton.png");

/// The links that were opened since the start, or since `forgetEvents`.
std::vector<std::string> openedLinks(const Harness& game);

} // namespace pemberlin
