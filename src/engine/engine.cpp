/*
 * Ties the parts to the host's services; each step polls the network first, then runs the
 * scheduler and last the audio.
 */
#include "engine/engine.h"

namespace pemberlin {

Engine::Engine(const Platform& platform)
    : stage(platform.graphics, Viewport(platform.device)), input(stage, scheduler),
      audio(platform.mixer, scheduler), network(platform.network), system(platform.system) {
    reseed();
}

void Engine::step() {
    network.poll();
    scheduler.step();
    audio.step();
}

} // namespace pemberlin
