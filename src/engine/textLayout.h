// Breaks a text into lines.
#pragma once

#include "engine/node.h"

namespace pemberlin {

/// Fills the block's lines from its text and style, and returns the size of its box. Lines break at line
/// feeds and, in a box of fixed width, between words; a word wider than the box gets a line of its own.
Size layOut(TextBlock& block, Graphics& graphics);

} // namespace pemberlin
