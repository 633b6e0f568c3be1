// The one group into which all particles go. It stands at the stage's origin.
#pragma once

#include "engine/stage.h"

namespace pemberlin {

class EffectsLayer {
public:
    explicit EffectsLayer(Stage& stage) : stage(stage) {}

    /// False while there is no layer; bursts then come to nothing.
    const Node& explosionsGroup() const { return group; }

    /// A new layer on top of the stage. The one before goes, with its particles.
    void renew() { group = stage.newGroup(); }

    /// Makes a layer unless there is one.
    void ensure() {
        if (!group) {
            renew();
        }
    }

    // All three are harmless without a layer.
    void raise() { group->toFront(); }
    void removeParticles() { group->destroyChildren(); }
    void destroy() { group.reset(); }

private:
    Stage& stage;
    OwnedNode group;
};

} // namespace pemberlin
