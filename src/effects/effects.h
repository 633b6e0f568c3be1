// The run-long objects of this room, made together for the menus and the lessons to share.
#pragma once

#include "effects/guides.h"
#include "effects/itemAnimations.h"
#include "effects/particles.h"
#include "engine/engine.h"

namespace pemberlin {

/// Making it puts nothing on the stage.
struct Effects {
    Effects(Engine& engine, Speaker& speaker, const ScreenMetrics& metrics)
        : layer(engine.stage), particles(engine, layer), animator(engine, particles),
          thoughtBubble(engine, metrics.layout), guides(engine, speaker, metrics, thoughtBubble) {}

    EffectsLayer layer;
    Particles particles;
    ActorAnimator animator;
    ThoughtBubble thoughtBubble;
    Guides guides;
};

} // namespace pemberlin
