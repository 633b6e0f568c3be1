// The real platform: a window, a loudspeaker, the user's files and the network.
#pragma once

#include "engine/engine.h"
#include "host/audio/streamingMixer.h"
#include "host/desktop/desktopSystem.h"
#include "host/desktop/window.h"
#include "host/deviceProfiles.h"
#include "host/graphics/display.h"
#include "host/network/curlNetwork.h"

namespace pemberlin {

struct DesktopOptions {
    std::string title;
    std::string device = "desktop";
    std::string documents{}; ///< empty: the user's data folder
    bool isFullscreen = false;
    bool isSimulator = false;
};

class DesktopHost {
public:
    /// Throws `std::runtime_error`, with a line for the user, when the game cannot run here.
    explicit DesktopHost(const DesktopOptions& options);

    Platform platform() { return {device, storage, display, mixer, network, system}; }

    /// Steps and draws the engine in real time until the window is closed. A minimised game stands still.
    void run(Engine& engine);

private:
    void draw(const Stage& stage);

    const DeviceProfile& profile;
    Device device;
    FolderStorage storage;
    Window window;
    DesktopSystem system;
    Display display;
    StreamingMixer mixer;
    CurlNetwork network;
};

} // namespace pemberlin
