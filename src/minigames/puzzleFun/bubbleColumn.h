// The column of bubbles that rises through the board of Puzzle Fun.
#pragma once

#include "engine/engine.h"

namespace pemberlin::puzzleFun {

inline constexpr std::string_view bubblePicture = "Images/Particles/sharkBubble.png";

class BubbleColumn {
public:
    /// Builds it waiting below the screen.
    BubbleColumn(Engine& engine, const Node& gameGroup, double screenEdgeY);

    /// It rises in front of all else until the scope ends. Each bubble fades near the top.
    void start(Scope& scope);

    void toFront() const { group->toFront(); }

private:
    struct Bubble {
        Node image;
        double initX;
        int frame;
        double speed;
        bool isFading = false;
    };

    void rise(Bubble& bubble);

    Node group;
    std::vector<Bubble> bubbles;
    Scope fades;
};

} // namespace pemberlin::puzzleFun
