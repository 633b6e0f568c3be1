#include "menus/progressRise.h"

#include "core/saveData.h"
#include "core/speaker.h"
#include "effects/particles.h"
#include "engine/engine.h"
#include "menus/characterCard.h"

#include <cstdlib>

namespace pemberlin {
namespace {

struct SparkPath {
    std::array<double, 3> start; ///< from the bar's centre, for a rise to the second, third and last stage
    double speed;
};

constexpr SparkPath onLoneTile{{-65, -20, 20}, 1.3};
constexpr SparkPath onSharedCard{{-40, -12, 12}, 0.8};

/// The white fill turns the house's green as it rises, its shade a darker green.
constexpr std::array<int, 3> risenFill{0x6f, 0xce, 0x4e};

/// A step of the tint, which takes the target once it is nearer than a step.
int towards(int level, int target) {
    constexpr int step = 7;
    if (std::abs(target - level) < step + 1) {
        return target;
    }
    return level + (target > level ? step : -step);
}

} // namespace

ProgressRise::ProgressRise(Engine& engine, const SaveData& saveData, Speaker& speaker, Particles& particles)
    : random(engine.random), saveData(saveData), speaker(speaker), particles(particles), scope(engine) {}

void ProgressRise::transitionProgressBar(const CharacterCard& card, const GameTile& tile) {
    const ProgressStage newStage = saveData.savedData.stageOf(tile.gameID);

    speaker.playEffect("meterIncrease");
    tile.bar().rise(scope, newStage);

    const SparkPath& path = card.detail.lessonDetails.size() == 1 ? onLoneTile : onSharedCard;
    meterFill = tile.bar().meterFill();
    xMeterParticle =
        meterFill->contentPosition().x + path.start.at(indexOf(newStage) - 1) * GameTile::scaleUpTo;
    sparkSpeed = path.speed;
    const Listener sparkling = scope.everyFrame([this] { progressBarUpdate(); });
    scope.after(600ms, [sparkling] { sparkling.cancel(); });
}

void ProgressRise::progressBarUpdate() {
    xMeterParticle += sparkSpeed;
    if (--nextMeterParticle <= 0) {
        const double size = random.between(1, 3);
        particles.newEmitter({.kind = ParticleKind::meterParticles,
                              .image = "Images/Particles/meterSpark.png",
                              .size = {size, size},
                              .count = 20,
                              .at = {xMeterParticle, meterFill->contentPosition().y},
                              .xSpeed = {-1, 4},
                              .ySpeed = {-4, 1},
                              .tint = meterFill->tint});
        nextMeterParticle = 4;
    }
    for (std::size_t i = 0; i < tint.size(); ++i) {
        tint.at(i) = towards(tint.at(i), risenFill.at(i));
    }
    meterFill->tint = Colour::from255(tint[0], tint[1], tint[2]);
}

} // namespace pemberlin
