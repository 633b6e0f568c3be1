// The mixer of the browser: the page's Web Audio plays the sounds, and a channel counts as busy for the
// sound's real length, read from its file by the same rules as on the desktop, so that the game behaves alike
// on both.
#pragma once

#include "engine/platform.h"
#include "engine/time.h"
#include "host/folderStorage.h"

#include <array>
#include <cstdint>
#include <map>

namespace pemberlin {

class WebMixer;

extern "C" {
__attribute__((import_module("audio"), import_name("load"))) int
audioLoad(WebMixer* owner, std::uint32_t sound, const char* path, std::size_t length);
__attribute__((import_module("audio"), import_name("release"))) void audioRelease(std::uint32_t sound);
__attribute__((import_module("audio"), import_name("play"))) void audioPlay(int channel, std::uint32_t sound,
                                                                            int loops);
__attribute__((import_module("audio"), import_name("stop"))) void audioStop(int channel);
__attribute__((import_module("audio"), import_name("volume"))) void audioVolume(int channel, double volume);
__attribute__((import_module("audio"), import_name("commit"))) void audioCommit();

/// The page hands over the bytes of a sound file that `audioLoad` asked for, or a negative length when it
/// could not be had. The mixer frees them.
__attribute__((export_name("pemberlin_sound_arrived"))) void
pemberlinSoundArrived(WebMixer* mixer, std::uint32_t sound, char* bytes, int length);
}

/// A sound's file arrives after `load` has returned. A channel that plays it before then is busy from the
/// moment it was asked until its length is known, and then for that length from the same moment.
class WebMixer final : public Mixer {
public:
    explicit WebMixer(MissingFileReport reportMissing) : reportMissing(std::move(reportMissing)) {}
    ~WebMixer() override;

    void arrived(SoundId sound, std::string_view bytes, bool isHere);

    std::optional<SoundId> load(std::string_view path) override;
    void release(SoundId sound) override;
    void play(int channel, SoundId sound, int loops) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    bool isPlaying(int channel) const override;
    void commit() override { audioCommit(); }

private:
    struct LoadedSound {
        std::string path;
        std::optional<Millis> length; ///< nothing until its file has arrived
    };

    struct Channel {
        std::optional<SoundId> sound; ///< whose length is still to come
        Millis begin{};
        int loops = 0;
        Millis end{};
    };

    MissingFileReport reportMissing;
    std::map<SoundId, LoadedSound> sounds;
    std::uint32_t loadCount = 0;
    std::array<Channel, channelCount> channels;
};

} // namespace pemberlin
