// Runs an engine on the headless host. It acts as a person can (touches, keys, time), and reports what a
// person could see and hear. `GameHarness` runs the whole game this way, `EngineHarness` an empty engine.
#pragma once

#include "core/version.h"
#include "drive/scene.h"
#include "drive/temporaryFolder.h"
#include "engine/engine.h"
#include "host/headless/headlessHost.h"

namespace pemberlin {

/// Give only what differs, in this order: `GameHarness game({.device = "phone", .clock = 7});`
struct HarnessOptions {
    std::string device = "tablet";      ///< a name from host/deviceProfiles.cpp
    std::string savedData{};            ///< the text of the saved record to start from; empty: none
    std::int64_t clock = 1'700'000'000; ///< the wall clock at the start, which fixes every random draw
    bool simulator = false;
    std::function<void(BuildSettings&)> adjustSettings{};
    std::function<void(Device&)> adjustDevice{};
    Network* network = nullptr; ///< null: every request fails at once
    std::string documents{};    ///< empty: a new folder that is removed afterwards
    std::string resources{};    ///< empty: the game's own
    Durability durability = Durability::cached;

    /// Told the wall time that each step took, and run before the next begins; for measuring.
    std::function<void(std::chrono::nanoseconds)> timeEachStep{};
};

struct LiveCounts {
    int objects;
    int timers;
    int tweens;
    int listeners;

    friend bool operator==(LiveCounts, LiveCounts) = default;
};

class Harness {
public:
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Time.

    Millis now() const { return running->now(); }
    void step();

    /// Runs the steps that cover the time: `wait(20ms)` runs two.
    void wait(Millis time);

    /// Steps until the condition holds; false when it still does not after `limit`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 60s);

    // Input, delivered at once. Positions are on the stage.

    void touch(TouchPhase phase, Point at, std::int64_t finger = 0);

    /// A touch that begins and ends with no time between.
    void tap(Point at);

    /// Taps `find(name)` where it shows, as near its centre as it can.
    void tap(std::string_view name) { tap(pointOn(find(name))); }

    /// A touch that moves evenly, once a step, and ends.
    void drag(Point from, Point to, Millis time = 300ms);

    void key(KeyPhase phase, std::string_view name, int nativeKeyCode = 0);

    /// A key that goes down and comes up again.
    void press(std::string_view name, int nativeKeyCode = 0);

    void axis(std::string_view type, double value);

    // What can be seen. A `name` is a whole text, or the end of a picture's path from any of its slashes on:
    // "apple.png" or "Images/apple.png". A name that ends in "*" is the start of one: "apple*".

    std::vector<Shown> scene() const { return sceneOf(running->stage); }

    /// Those of the scene that are so named and lie at least partly on the screen, back to front.
    std::vector<Shown> findAll(std::string_view name) const;

    /// The frontmost of `findAll`. Throws when there is none, which fails a test with a list of what there
    /// is.
    Shown find(std::string_view name) const;

    /// The centre of what is shown or, where a picture does not show there (a hole, a gap between digits),
    /// the nearest point where a touch finds it.
    Point pointOn(const Shown& shown) const;

    bool shows(std::string_view name) const { return !findAll(name).empty(); }

    /// A line for each thing on the screen, for the message of a failure.
    std::string screenAsText() const;

    /// The present frame from the real renderer, at the device's size.
    Bitmap snapshot() const { return services->display.snapshot(running->stage); }

    /// Writes the snapshot as a PNG file; false when it could not be drawn or written.
    bool shot(const std::string& file) const;

    // What happened since the start, or since `forgetEvents`.

    std::vector<SoundStarted> sounds() const { return services->journal.all<SoundStarted>(); }

    /// The sounds that started, by their files' bare names: {"touchThe", "apple"}.
    std::vector<std::string> heard() const;

    std::vector<LinkOpened> links() const { return services->journal.all<LinkOpened>(); }
    std::vector<MailComposed> mails() const { return services->journal.all<MailComposed>(); }
    std::vector<AlertShown> alerts() const { return services->journal.all<AlertShown>(); }

    /// The paths of the pictures and sounds that could not be loaded.
    std::vector<std::string> missing() const;

    void forgetEvents() { services->journal.entries.clear(); }

    // The present state.

    std::map<int, BusyChannel> channels() const { return services->mixer.busyChannels(); }
    LiveCounts live() const;

    /// The saved record's text, from the file or the cloud store as the device has it; empty when there is
    /// none.
    std::string savedText() const;

    Engine& engine() const { return *running; }
    HeadlessHost& host() const { return *services; }
    const Platform& platform() const { return services->platform; }
    const BuildSettings& settings() const { return version; }
    const std::string& documents() const { return options.documents; }

protected:
    explicit Harness(HarnessOptions given);

    /// A new host on the same folders, for the next run. The wall clock goes on, and the game's starts at 0.
    void renewHost();

    void attach(Engine& engine) { running = &engine; }

private:
    bool savesToCloud() const;

    HarnessOptions options;
    std::optional<TemporaryFolder> temporary;
    Device device;
    BuildSettings version;
    std::unique_ptr<FolderStorage> storage;
    std::unique_ptr<HeadlessHost> services;
    std::int64_t stepCount = 0;
    Engine* running = nullptr;
};

/// An engine with nothing on its stage, for testing a part of the game alone. Declare it before that part.
class EngineHarness : public Harness {
public:
    explicit EngineHarness(HarnessOptions options = {});

private:
    Engine bare;
};

} // namespace pemberlin
