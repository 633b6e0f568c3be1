// A bubble, balloon or cloud with its items: it flies in, and then sways where it floats.
#pragma once

#include "engine/engine.h"
#include "minigames/bubblePop/content.h"
#include "minigames/common/floater.h"

#include <vector>

namespace pemberlin::bubblePop {

class Container {
public:
    struct Berth {
        Point at;
        double scale;
        double lateness; ///< from 0 to 1: the later containers take longer to fly in
    };

    /// Builds it in `gameGroup`, off the screen where its flight begins.
    Container(Engine& engine, const Node& gameGroup, const BubbleOption& kind, ItemColours& colours,
              int count, Berth berth);

    /// Call once a step.
    void step();

    int count() const { return static_cast<int>(items.size()); }

    Node group;
    double initScale;
    Floater skin; ///< the bubble, balloon or cloud itself
    std::vector<Floater> items;

private:
    Point placeAtStart(Random& random) const;

    const BubbleOption* kind;
    Point rest;
    Point start;
    Point base; ///< where it is, but for the sway
    double duration;
    int currentTime = 0;
    int frame;
};

} // namespace pemberlin::bubblePop
