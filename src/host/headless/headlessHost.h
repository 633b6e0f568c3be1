// A whole platform with no window, no loudspeaker and no waiting, for one run of the game.
#pragma once

#include "host/graphics/display.h"
#include "host/headless/offlineNetwork.h"
#include "host/headless/recordingMixer.h"
#include "host/headless/recordingSystem.h"

namespace pemberlin {

struct HeadlessHost {
    /// Without a `network` of the caller's, it is offline.
    HeadlessHost(const Device& device, FolderStorage& storage, std::int64_t clockAtStart, Network* network)
        : display(device, storage, DrawsTo::offscreen,
                  [this](std::string_view path) {
                      journal.entries.emplace_back(FileMissing{journal.now, std::string(path)});
                  }),
          mixer(storage, journal), system(journal, clockAtStart),
          platform{device, storage, display, mixer, network != nullptr ? *network : offline, system} {}

    Journal journal;
    Display display;
    RecordingMixer mixer;
    OfflineNetwork offline;
    RecordingSystem system;
    Platform platform;
};

} // namespace pemberlin
