// The mixer that is heard: the game's thread gives it commands, and the loudspeaker's takes samples from it.
#pragma once

#include "host/audio/soundStream.h"
#include "host/folderStorage.h"

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace pemberlin {

/// The game notices no difference when nothing takes its samples.
class StreamingMixer final : public Mixer {
public:
    StreamingMixer(const FolderStorage& storage, MissingFileReport reportMissing)
        : storage(storage), reportMissing(std::move(reportMissing)) {}

    /// The next stretch of what is heard. A change of volume is spread over it, and a sound that was cut off
    /// dies away within it, since a jump would click.
    void mix(std::span<StereoSample> output);

    std::optional<SoundId> load(std::string_view path) override;
    void release(SoundId sound) override { clips.erase(sound); }
    void play(int channel, SoundId sound, int loops) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    bool isPlaying(int channel) const override;
    void commit() override;

private:
    /// A channel as the game has asked for it.
    struct Order {
        std::optional<std::unique_ptr<SoundStream>> replacement; ///< null: silence
        float volume = 1;
        Millis end{};
    };

    struct Voice {
        std::unique_ptr<SoundStream> stream;
        std::optional<float> heardAt; ///< its latest volume; nothing until it has begun
    };

    struct Channel {
        Voice playing;
        Voice cutOff;
        float volume = 1;
    };

    void addToSum(Voice& voice, float volume);

    const FolderStorage& storage;
    MissingFileReport reportMissing;
    std::map<SoundId, std::shared_ptr<const SoundClip>> clips;
    std::uint32_t loadCount = 0;
    std::array<Order, channelCount> orders;

    std::mutex mutex; ///< guards all below
    std::array<Channel, channelCount> channels;
    std::vector<StereoSample> decoded;
    std::vector<std::array<float, 2>> sum;
};

} // namespace pemberlin
