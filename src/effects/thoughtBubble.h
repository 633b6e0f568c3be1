// The cloud above a lesson's guide, and the three bubbles that lead up to it.
#pragma once

#include "core/screenMetrics.h"
#include "engine/scope.h"
#include "engine/stage.h"

#include <array>

namespace pemberlin {

/// The numeral in the cloud is the game's own. Between lessons there is no bubble, and every call is
/// harmless.
class ThoughtBubble {
public:
    ThoughtBubble(Engine& engine, LayoutClass layout);

    /// Builds it hidden, on top of the stage. It goes with the guide's `removeGameCharacter`.
    void initThoughtBubble();

    /// Smallest bubble first. Either pop is over in 220 ms.
    void thoughtBubbleScalePopIn();

    /// Cloud first.
    void thoughtBubbleScalePopOut();

    const Node& thoughtGroup() const { return group; }

    // For the guide.
    void breathe(int frame);
    void remove();

private:
    static constexpr std::size_t elementCount = 4;

    void pop(bool isPoppingIn);

    Stage& stage;
    LayoutClass layout;
    OwnedNode group;
    std::array<Node, elementCount> elements; ///< back to front, from the cloud to the smallest bubble
    std::array<Timer, elementCount> popSteps;
    Scope scope;
};

} // namespace pemberlin
