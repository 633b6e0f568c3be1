// What nearly every test includes: GoogleTest, the harness, and readable failures for the game's own types.
#pragma once

#include "drive/gameHarness.h"

#include <gmock/gmock.h>

#include <iosfwd>

namespace pemberlin {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// `EXPECT_TRUE(isNear(shown.centre(), {256, 192}))`
testing::AssertionResult isNear(Point actual, Point expected, double tolerance = 0.01);

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Colour colour);
std::ostream& operator<<(std::ostream& out, ScreenState state);
std::ostream& operator<<(std::ostream& out, LiveCounts live);
std::ostream& operator<<(std::ostream& out, const Shown& shown);
std::ostream& operator<<(std::ostream& out, const SoundStarted& started);

} // namespace pemberlin
