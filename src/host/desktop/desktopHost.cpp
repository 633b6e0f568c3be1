/*
 * Runs the game in a desktop window. Each round of `run` delivers events, turns the real time that
 * has passed into fixed engine steps, draws once and sleeps until the next step is due.
 */
#include "host/desktop/desktopHost.h"

#include "engine/framePacer.h"
#include "host/desktop/eventPump.h"
#include "host/desktop/loudspeaker.h"
#include "host/resourceFolder.h"

#include <thread>
#include <utility>

namespace pemberlin {
namespace {

using Clock = std::chrono::steady_clock;

// The report keeps a reference, so `system` must outlive whatever holds it.
MissingFileReport printingTo(System& system) {
    return [&system](std::string_view path) { system.print("Cannot load " + std::string(path) + "."); };
}

} // namespace

DesktopHost::DesktopHost(const DesktopOptions& options)
    : profile(deviceProfile(options.device)), device(profile.device(options.isSimulator)),
      storage(findResourceFolder(), options.documents.empty() ? defaultDocumentsFolder() : options.documents,
              Durability::flushed),
      window(options.title, {profile.width, profile.height}, options.isFullscreen),
      display(device, storage, DrawsTo::window, printingTo(system)), mixer(storage, printingTo(system)) {
    if (const auto icon = storage.locate(Folder::resources, "Images/icon.png")) {
        window.setIcon(*icon);
    }
}

void DesktopHost::run(Engine& engine) {
    // Finding the audio device and the controllers can be slow, so the first frame comes before them.
    draw(engine.stage);
    const Loudspeaker loudspeaker(mixer);
    EventPump events(engine, window, profile.controls);

    FramePacer pacer;
    for (auto before = Clock::now(); events.deliver();) {
        loudspeaker.setPaused(window.isMinimised());
        const auto now = Clock::now();
        // `exchange` yields the start of the previous round and stores this one's.
        const int steps = pacer.stepsFor(now - std::exchange(before, now));
        // While the window is minimised, steps are still drawn from the pacer but dropped, so the
        // game stands still.
        if (steps > 0 && !window.isMinimised()) {
            // Late rounds catch up with several steps but draw only the last state.
            for (int step = 0; step < steps; ++step) {
                engine.step();
            }
            draw(engine.stage);
        }
        // Counted from the round's start, so the time spent on stepping and drawing is part of the
        // wait.
        std::this_thread::sleep_until(now + pacer.timeToNextStep());
    }
}

void DesktopHost::draw(const Stage& stage) {
    display.drawFrame(stage, window.size());
    window.present();
}

} // namespace pemberlin
