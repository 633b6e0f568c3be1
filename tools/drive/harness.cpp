/*
 * Prepares the device, settings and storage for a run, then drives whichever engine is attached:
 * time moves in whole steps, input goes straight to that engine, and answers are read from its
 * stage, the journal and the storage. Lookups by name start from the scene, keep what overlaps the
 * visible part, and lead to a point for a tap. A subclass must attach its engine before it steps,
 * touches or looks, because `running` starts as null. The storage outlives each host, so a renewed
 * host works on what the last one saved.
 */
#include "drive/harness.h"

#include "core/myData.h"
#include "host/deviceProfiles.h"
#include "host/file.h"
#include "host/resourceFolder.h"

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace pemberlin {
namespace {

constexpr std::string_view recordFile = "savedData.txt";
constexpr std::string_view recordKey = "savedData";

std::int64_t stepsCovering(Millis time) {
    // Floating point can give an exact multiple as 3.0000000001, which would round up to a fourth
    // step; taking this off first keeps it at 3. A time of zero gives no steps.
    constexpr double roundingError = 1e-6;
    return static_cast<std::int64_t>(std::ceil(time / stepLength - roundingError));
}

bool isNamed(const Shown& shown, std::string_view name) {
    const auto matches = [name](std::string_view whole) {
        // A bare "*" leaves an empty prefix, which every name starts with; `screenAsText` lists
        // everything that way.
        return name.ends_with('*') ? whole.starts_with(name.substr(0, name.size() - 1)) : whole == name;
    };
    if (shown.image.empty()) {
        return matches(shown.text);
    }
    // Drops one leading folder at a time: "a/Images/apple.png" is tried whole, then as
    // "Images/apple.png", then as "apple.png". The check for a last slash must come before the
    // next cut: without a slash, npos + 1 wraps to 0, nothing would be cut, and the loop would not
    // end.
    for (std::string_view rest = shown.image; !matches(rest); rest.remove_prefix(rest.find('/') + 1)) {
        if (rest.find('/') == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

Harness::Harness(HarnessOptions given) : options(std::move(given)), version(builtInSettings()) {
    const DeviceProfile& profile = deviceProfile(options.device);
    device = profile.device(options.simulator);
    if (options.adjustDevice) {
        options.adjustDevice(device);
    }
    // The profile's variant is set first, so that `adjustSettings` has the last word.
    version.appStore = profile.storeVariant(version.appStore);
    if (options.adjustSettings) {
        options.adjustSettings(version);
    }

    if (options.documents.empty()) {
        // `temporary` is declared before the storage and the host, so the folder is removed only
        // after both are gone.
        options.documents = temporary.emplace().path();
    }
    storage =
        std::make_unique<FolderStorage>(options.resources.empty() ? findResourceFolder() : options.resources,
                                        options.documents, options.durability);
    // The record is put where `savedText` reads it, and before an engine exists, so that the first
    // run can start from it.
    if (!options.savedData.empty()) {
        savesToCloud() ? storage->setCloudValue(recordKey, options.savedData)
                       : storage->write(recordFile, options.savedData);
    }
    renewHost();
}

Harness::~Harness() = default;

void Harness::renewHost() {
    // The first host takes the clock from the options; a later one starts a second after the last,
    // so 1700000060 is followed by 1700000061. It must be read before the reset, which destroys
    // the host it comes from.
    const std::int64_t clock = services ? services->system.clockSeconds() + 1 : options.clock;
    services.reset();
    services = std::make_unique<HeadlessHost>(device, *storage, clock, options.network);
    stepCount = 0;
}

void Harness::step() {
    // The journal's time moves first, so that it already stands at this step while the engine runs
    // it.
    services->journal.now = timeOfStep(++stepCount);
    if (!options.timeEachStep) {
        running->step();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    running->step();
    options.timeEachStep(std::chrono::steady_clock::now() - start);
}

void Harness::wait(Millis time) {
    for (std::int64_t steps = stepsCovering(time); steps > 0; --steps) {
        step();
    }
}

bool Harness::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is asked before the first step and again after the last, so one that already
    // holds costs no time, and a limit of three steps asks up to four times.
    for (std::int64_t steps = stepsCovering(limit); !condition(); --steps) {
        if (steps <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void Harness::touch(TouchPhase phase, Point at, std::int64_t finger) {
    // No finger reaches what the screen does not show: a test that touches there has found a fault.
    if (!running->stage.viewport().visible.contains(at)) {
        std::ostringstream where;
        where << "a touch at (" << at.x << ", " << at.y
              << ") falls off the screen, which shows:" << screenAsText();
        throw std::runtime_error(where.str());
    }
    running->input.finger(finger, phase, at);
}

void Harness::tap(Point at) {
    touch(TouchPhase::began, at);
    touch(TouchPhase::ended, at);
}

void Harness::drag(Point from, Point to, Millis time) {
    touch(TouchPhase::began, from);
    // Even a drag of no time takes one step, which also keeps the division below from dividing by
    // zero. Four steps put the finger at 1/4, 2/4, 3/4 and 4/4 of the way, each move coming before
    // the step that should see it.
    const std::int64_t steps = std::max<std::int64_t>(1, stepsCovering(time));
    for (std::int64_t done = 1; done <= steps; ++done) {
        const double way = static_cast<double>(done) / static_cast<double>(steps);
        touch(TouchPhase::moved, {std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)});
        step();
    }
    touch(TouchPhase::ended, to);
}

void Harness::key(KeyPhase phase, std::string_view name, int nativeKeyCode) {
    running->input.keys.post({std::string(name), nativeKeyCode, phase});
}

void Harness::press(std::string_view name, int nativeKeyCode) {
    key(KeyPhase::down, name, nativeKeyCode);
    key(KeyPhase::up, name, nativeKeyCode);
}

void Harness::axis(std::string_view type, double value) {
    running->input.axes.post({std::string(type), value});
}

std::vector<Shown> Harness::findAll(std::string_view name) const {
    const Box screen = running->stage.viewport().visible;
    std::vector<Shown> found = scene();
    // Erasing keeps the order of the rest, so the last one left is the frontmost, which `find`
    // relies on.
    std::erase_if(
        found, [&](const Shown& shown) { return !isNamed(shown, name) || !shown.bounds.overlaps(screen); });
    return found;
}

Shown Harness::find(std::string_view name) const {
    if (const std::vector<Shown> found = findAll(name); !found.empty()) {
        return found.back();
    }
    throw std::runtime_error("no \"" + std::string(name) + "\" on the screen, which shows:" + screenAsText());
}

std::string Harness::screenAsText() const {
    std::ostringstream text;
    for (const Shown& shown : findAll("*")) {
        text << "\n  " << shown.image << shown.text << " at " << shown.centre().x << ", " << shown.centre().y;
    }
    return text.str();
}

bool Harness::shot(const std::string& file) const {
    try {
        const std::string png = encodePng(snapshot());
        return File(file, O_WRONLY | O_CREAT | O_TRUNC).write(png);
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::vector<std::string> Harness::heard() const {
    std::vector<std::string> names;
    for (const SoundStarted& started : sounds()) {
        // Without a slash, npos + 1 wraps to 0 and the name starts at the front.
        // "Sounds/apple.mp3" has its slash at 6 and its dot at 12, so five characters are taken
        // from 7 on: "apple".
        const std::size_t start = started.sound.rfind('/') + 1;
        names.push_back(started.sound.substr(start, started.sound.rfind('.') - start));
    }
    return names;
}

std::vector<std::string> Harness::missing() const {
    std::vector<std::string> paths;
    for (const FileMissing& file : services->journal.all<FileMissing>()) {
        paths.push_back(file.path);
    }
    return paths;
}

LiveCounts Harness::live() const {
    const Scheduler& scheduler = running->scheduler;
    return {running->stage.objectCount(), scheduler.timerCount(), scheduler.tweenCount(),
            scheduler.listenerCount()};
}

std::string Harness::savedText() const {
    return (savesToCloud() ? storage->cloudValue(recordKey) : storage->read(Folder::documents, recordFile))
        .value_or("");
}

bool Harness::savesToCloud() const {
    // Depends on both the device and the settings, so the constructor may ask only after both have
    // been adjusted.
    return !DeviceFlags(device, version).useSaveFiles;
}

// The base is built first, so the host is there when `platform()` is handed to the engine.
EngineHarness::EngineHarness(HarnessOptions options) : Harness(std::move(options)), bare(platform()) {
    attach(bare);
}

Point Harness::pointOn(const Shown& shown) const {
    // The node need only be among the hits, not the first of them.
    const auto finds = [&](Point at) {
        const std::vector<Node> hits = engine().stage.objectsAt(at);
        return std::ranges::find(hits, shown.node) != hits.end();
    };
    // Only the part that the screen shows can be touched.
    const Box part = shown.bounds.shared(running->stage.viewport().visible);
    const Point centre = part.centre();
    std::optional<Point> nearest;
    constexpr int steps = 16;
    // If the centre finds the node, the loop never starts. Otherwise a grid of 15 by 15 inner
    // points is searched, leaving out the edges: a part from 0 to 160 is tried at 10, 20 and so on
    // to 150.
    for (int across = 1; across < steps && !finds(centre); ++across) {
        for (int down = 1; down < steps; ++down) {
            const Point at{std::lerp(part.left, part.right, across / double(steps)),
                           std::lerp(part.top, part.bottom, down / double(steps))};
            if (finds(at) && (!nearest || distance(at, centre) < distance(*nearest, centre))) {
                nearest = at;
            }
        }
    }
    // The centre is also the answer when no point of the grid finds the node, so a touch there may
    // still miss it.
    return nearest.value_or(centre);
}

} // namespace pemberlin
