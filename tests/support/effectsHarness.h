// An empty stage with the run-long effects, a speaker and an effects layer, for testing what builds on them.
#pragma once

#include "core/speaker.h"
#include "effects/effects.h"
#include "support/testing.h"

namespace pemberlin {

class EffectsHarness : public EngineHarness {
public:
    explicit EffectsHarness(HarnessOptions options = {})
        : EngineHarness(std::move(options)), metrics(platform().device, engine().stage.viewport()),
          speaker(engine().audio, engine().random, banks, savedData), effects(engine(), speaker, metrics) {
        effects.layer.renew();
    }

    void loadSounds() {
        savedData.enableSounds = true;
        banks.loadMainSoundsPart1(engine().audio);
        banks.loadMainSoundsPart2(engine().audio);
    }

    AnimatedActor newActor(Point at = stageCentre) {
        return AnimatedActor(engine().stage.newImage("Images/yarn.png", {100, 80}, at));
    }

    /// Oldest first.
    const std::vector<Node>& particles() const { return effects.layer.explosionsGroup()->children(); }

    ScreenMetrics metrics;
    SoundBanks banks;
    SavedData savedData;
    Speaker speaker;
    Effects effects;
};

} // namespace pemberlin
