// A mixer that makes no noise: it notes what starts, and keeps a channel busy for the sound's real length.
#pragma once

#include "host/folderStorage.h"
#include "host/headless/journal.h"

#include <array>
#include <map>

namespace pemberlin {

struct BusyChannel {
    std::string sound;
    double volume;
};

class RecordingMixer final : public Mixer {
public:
    RecordingMixer(const FolderStorage& storage, Journal& journal) : storage(storage), journal(journal) {}

    std::map<int, BusyChannel> busyChannels() const;
    int loadedSoundCount() const { return static_cast<int>(sounds.size()); }

    std::optional<SoundId> load(std::string_view path) override;
    void release(SoundId sound) override { sounds.erase(sound); }
    void play(int channel, SoundId sound, int loops) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    bool isPlaying(int channel) const override;
    void commit() override { uncommitted = 0; }

private:
    struct LoadedSound {
        std::string path;
        Millis length;
    };

    struct Channel {
        std::string sound;
        double volume = 1;
        Millis end{};
    };

    const FolderStorage& storage;
    Journal& journal;
    std::map<SoundId, LoadedSound> sounds;
    std::uint32_t loadCount = 0;
    std::array<Channel, channelCount> channels;
    std::uint32_t uncommitted = 0; ///< a bit for each channel whose sound began in this step
};

} // namespace pemberlin
