#include "menus/progressRise.h"

#include "core/saveData.h"
#include "core/speaker.h"
#include "effects/particles.h"
#include "engine/engine.h"
#include "menus/characterCard.h"

namespace pemberlin {
namespace {

struct SparkPath {
    std::array<double, 3> start; ///< from the bar's centre, for a rise to the second, third and last stage
    double speed;
};

constexpr SparkPath onLoneTile{{-65, -20, 20}, 1.3};
constexpr SparkPath onSharedCard{{-40, -12, 12}, 0.8};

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
    redAndBlue = redAndBlue < 8 ? 0 : redAndBlue - 7;
    meterFill->tint = Colour::from255(redAndBlue, 255, redAndBlue);
}

} // namespace pemberlin
