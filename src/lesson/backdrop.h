// A guide's own sky and scenery, with snow for the penguin and bubbles for the shark.
#pragma once

#include "core/games.h"
#include "core/screenMetrics.h"
#include "lesson/backgroundParticles.h"

#include <optional>

namespace pemberlin {

class Backdrop {
public:
    /// The sky and the scenery go to the back, just in front of `bgSky`; the particles lie on top of the
    /// stage.
    Backdrop(Engine& engine, const ScreenMetrics& metrics, Node bgSky, Character character, Game level);

    /// Sends it all to the back again, behind whatever was sent there before.
    void toBack();

    /// Sends all but the scenery to the back again, so that whatever was sent there before lies between the
    /// sky and the scenery.
    void sendSkyToBack();

    /// The particles stand still from now on.
    void freeze();

private:
    Node bgSky;
    OwnedNode gameBG;
    OwnedNode gameBGTwo;
    std::optional<BackgroundParticles> particles;
};

} // namespace pemberlin
