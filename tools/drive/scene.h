// What is on the screen, as a person would describe it.
#pragma once

#include "engine/stage.h"

namespace pemberlin {

/// A picture or a text whose alpha on the stage is above 0. It may lie off the screen, or under another.
struct Shown {
    std::string image; ///< such as "Images/apple.png"; empty for a text
    std::string text;
    Box bounds;      ///< the upright box round it on the stage
    double rotation; ///< its own and its parents', in degrees
    double alpha;    ///< its own times its parents'
    Colour tint;
    Node node;

    Point centre() const { return bounds.centre(); }
};

/// Back to front.
std::vector<Shown> sceneOf(const Stage& stage);

} // namespace pemberlin
