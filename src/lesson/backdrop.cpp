/*
 * Builds the layers behind a lesson from the guide's character and keeps their order. The
 * constructor places sky and scenery, sends them back and only then adds particles, which
 * therefore stay in front until `toBack` or `sendSkyToBack` is called.
 */
#include "lesson/backdrop.h"

#include "engine/engine.h"

#include <algorithm>

namespace pemberlin {
namespace {

constexpr Size backdropSize{840, 398};

struct Pictures {
    std::string_view sky;
    std::string_view scenery;
};

Pictures picturesOf(Character character) {
    switch (character) {
    case Character::shark: return {"Images/UI/sharkSky.png", "Images/UI/sharkBG.png"};
    case Character::penguin: return {"Images/UI/penguinSky.png", "Images/UI/penguinBG.png"};
    case Character::cat: break;
    }
    return {"Images/UI/bgSky.png", "Images/UI/bgWide.png"};
}

} // namespace

Backdrop::Backdrop(Engine& engine, const ScreenMetrics& metrics, Node bgSky, Character character, Game level)
    : bgSky(std::move(bgSky)) {
    const Pictures pictures = picturesOf(character);
    gameBG = engine.stage.newImage(pictures.sky, backdropSize, stageCentre);
    gameBGTwo =
        engine.stage.newImage(pictures.scenery, backdropSize, {metrics.screenEdgeX, metrics.screenOriginY});
    gameBGTwo->setAnchor(1, 0);
    // Scenery more than a tenth taller than the screen is shrunk, but still covers both
    // directions: on a screen of 568 by 320, 398 exceeds 352, and the larger of 0.68 and 0.80 is
    // taken.
    if (backdropSize.height > 1.1 * metrics.screenH) {
        gameBGTwo->setScale(
            std::max(metrics.screenW / backdropSize.width, metrics.screenH / backdropSize.height));
    }
    toBack();

    if (character == Character::penguin) {
        particles.emplace(engine, BackgroundParticles::Kind::snow);
    } else if (character == Character::shark && level != Game::peekABoo) { // the aquarium has its own bubbles
        particles.emplace(engine, BackgroundParticles::Kind::bubbles);
    }
}

void Backdrop::toBack() {
    gameBGTwo->toBack();
    sendSkyToBack();
}

void Backdrop::sendSkyToBack() {
    // Each call goes behind the one before, so `bgSky` must come last to end up rearmost.
    if (particles) {
        particles->toBack();
    }
    gameBG->toBack();
    bgSky->toBack();
}

void Backdrop::freeze() {
    if (particles) {
        particles->freeze();
    }
}

} // namespace pemberlin
