#include "app/logo.h"

#include "core/screenMetrics.h"
#include "engine/engine.h"

namespace pemberlin {
namespace {

constexpr auto sunSizes = std::to_array<Size>({{176, 172}, {180, 180}, {180, 176}, {188, 172}, {188, 188}});

} // namespace

Logo::Logo(Engine& engine, Speaker& speaker, bool isFirstStart)
    : audio(engine.audio), speaker(speaker), scope(engine) {
    engine.reseed();
    const int sun = isFirstStart ? 1 : engine.random.between(1, static_cast<int>(sunSizes.size()));

    Stage& stage = engine.stage;
    bgLogo = stage.newRect({900, 384}, stageCentre);
    logoMain = stage.newImage("Images/UI/logoSun" + std::to_string(sun) + ".png",
                              sunSizes.at(static_cast<std::size_t>(sun - 1)), {halfW + 0.2, halfH - 55});
    logoText = stage.newImage("Images/UI/logoText.png", {108, 80}, {halfW + 4.3, halfH + 80});
    bgLogo->alpha = logoMain->alpha = logoText->alpha = 0;
}

void Logo::show() {
    scope.after(
        0ms, [this, jingle = audio.load("Audio/logoDitty.mp3"), heySound = audio.load("Audio/logoVO.mp3")] {
            speaker.play(jingle, sAudio.gameSoundFX1);
            speaker.play(heySound, sAudio.gameSoundFX2);
        });
    bgLogo->alpha = 1;
    scope.tween(logoText, 800ms).alpha(1);
    scope.tween(logoMain, 800ms).alpha(1);
}

void Logo::fadeOut(Callback done) {
    for (const Node& part : {bgLogo, logoMain, logoText}) {
        part->toFront();
    }
    // Where the game is ready at once, the fade-in is still running. The later tween wins, and so the logo
    // fades out from as far as it had come.
    scope.tween(bgLogo, 1100ms, Ease::inExpo).alpha(0);
    scope.tween(logoText, 1100ms, Ease::inExpo).alpha(0);
    scope.tween(logoMain, 1100ms, Ease::inExpo).alpha(0).then(std::move(done));
}

} // namespace pemberlin
