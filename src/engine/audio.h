// Loaded sounds and numbered channels with fades.
#pragma once

#include "engine/platform.h"
#include "engine/time.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace pemberlin {

class Scheduler;

/// A sound in memory, released when no handle and no channel holds it any more. An empty one is silence.
using Sound = std::shared_ptr<const SoundId>;

/// Channels are numbered from 1 to `Mixer::channelCount`. Each keeps its volume from sound to sound.
class Audio {
public:
    Audio(Mixer& mixer, const Scheduler& scheduler) : mixer(mixer), scheduler(scheduler) {}
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Empty when the file cannot be loaded. A file that is already in memory is shared.
    Sound load(std::string_view path);

    /// Replaces what the channel plays. `loops` counts repeats; -1 repeats until stopped.
    void play(const Sound& sound, int channel, int loops);
    void stop(int channel);

    bool isPlaying(int channel) const { return mixer.isPlaying(channel); }

    /// What the channel was last given to play, even once it has played out; nothing once it is stopped.
    const Sound& soundOn(int channel) const {
        return channels.at(static_cast<std::size_t>(channel - 1)).sound;
    }

    /// Ends any fade of the channel.
    void setVolume(int channel, double volume);

    /// Changes the volume evenly over a time. The sound plays on, even at volume 0.
    void fade(int channel, double volume, Millis time);

    /// Moves the fades on, and makes the step's sounds audible.
    void step();

private:
    struct Fade {
        double from;
        double to;
        Millis begin;
        Millis time;
    };

    struct Channel {
        Sound sound;
        double volume = 1;
        std::optional<Fade> fade;
    };

    Channel& channelAt(int number) { return channels.at(static_cast<std::size_t>(number - 1)); }

    Mixer& mixer;
    const Scheduler& scheduler;
    std::map<std::string, std::weak_ptr<const SoundId>, std::less<>> loaded;
    std::array<Channel, Mixer::channelCount> channels;
};

} // namespace pemberlin
