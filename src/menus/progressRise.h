// After a prize: the game goes up a stage, and the bar on its tile rises with a trail of sparks.
#pragma once

#include "engine/scope.h"

#include <array>

namespace pemberlin {

class CharacterCard;
class GameTile;
class Particles;
class Random;
class SaveData;
class Speaker;

class ProgressRise {
public:
    ProgressRise(Engine& engine, const SaveData& saveData, Speaker& speaker, Particles& particles);

    /// The new stage is saved before anything moves.
    void transitionProgressBar(const CharacterCard& card, const GameTile& tile);

private:
    void progressBarUpdate();

    Random& random;
    const SaveData& saveData;
    Speaker& speaker;
    Particles& particles;

    Node meterFill;
    double xMeterParticle = 0;
    double sparkSpeed = 0;
    int nextMeterParticle = 0;              ///< frames until the next burst
    std::array<int, 3> tint{255, 255, 255}; ///< of the fill, on its way from white to green
    Scope scope;
};

} // namespace pemberlin
