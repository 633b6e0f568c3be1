// Two layers of snowflakes or bubbles that drift through a lesson's backdrop for ever.
#pragma once

#include "engine/scope.h"

#include <array>
#include <vector>

namespace pemberlin {

class Random;

class BackgroundParticles {
public:
    enum class Kind { snow, bubbles };

    BackgroundParticles(Engine& engine, Kind kind);

    void toBack();
    void freeze() { drifting.cancel(); }

private:
    struct Particle {
        Node image;
        double origX;       ///< where it comes back
        double initX;       ///< the middle of its sway, which the breeze moves
        int frame;          ///< the phase of its sway
        double speed;       ///< units a step
        double alphaAmount; ///< its alpha while it shows
        bool popAnim;       ///< a bubble that has begun to fade near the top
    };

    struct Layer {
        OwnedNode group;
        double swayPeriod = 0;
        std::vector<Particle> particles;
    };

    Layer loadBGParticles(Engine& engine, int minScale, int maxScale, double swayPeriod) const;
    double startY(int place) const;
    void drift(Particle& particle, const Layer& layer);
    void recycle(Particle& particle, const Layer& layer) const;

    bool isSnow;
    double direction; ///< 1 down, -1 up
    std::array<Layer, 2> layers;
    Listener drifting;
    Scope scope;
};

} // namespace pemberlin
