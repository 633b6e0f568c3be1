/*
 * Passes the game's sounds to the page's audio and works out by the clock how long each channel is
 * busy. A sound is known by number from `load` on, but its length only once its bytes arrive. A
 * channel played before then remembers the sound, and the arrival settles its end.
 */
#include "host/web/webMixer.h"

#include "host/audio/soundLength.h"

#include <cstdlib>
#include <memory>

namespace pemberlin {
namespace {

Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::uint32_t numberOf(SoundId sound) {
    return static_cast<std::uint32_t>(sound);
}

} // namespace

extern "C" void pemberlinSoundArrived(WebMixer* mixer, std::uint32_t sound, char* bytes, int length) {
    // Frees the bytes after `arrived` returns, so that method must not keep its view of them.
    const std::unique_ptr<char, decltype(&std::free)> owned(bytes, std::free);
    mixer->arrived(SoundId{sound}, {bytes, length < 0 ? 0 : static_cast<std::size_t>(length)}, length >= 0);
}

WebMixer::~WebMixer() {
    for (const auto& [sound, loaded] : sounds) {
        audioRelease(numberOf(sound));
    }
}

void WebMixer::arrived(SoundId sound, std::string_view bytes, bool isHere) {
    const auto loaded = sounds.find(sound);
    if (loaded == sounds.end()) {
        return;
    }
    const auto length = isHere ? soundLengthOf(bytes) : std::nullopt;
    if (!length) {
        reportMissing(loaded->second.path);
    }
    // A file that is missing or unreadable gets length zero, not none, so that later plays do not
    // wait for it.
    loaded->second.length = length.value_or(Millis{});
    for (Channel& channel : channels) {
        if (channel.sound == sound) {
            // Counted from the play, not the arrival: begun at 1000 ms and playing 300 ms in all,
            // it ends at 1300 even if the file came at 1200.
            channel.end = channel.begin + playingTime(*loaded->second.length, channel.loops);
            channel.sound.reset();
        }
    }
}

std::optional<SoundId> WebMixer::load(std::string_view path) {
    const SoundId sound{++loadCount};
    // Known before the page is asked, since the page may answer at once.
    sounds.emplace(sound, LoadedSound{std::string(path), std::nullopt});
    if (audioLoad(this, numberOf(sound), path.data(), path.size()) == 0) {
        sounds.erase(sound);
        reportMissing(path);
        return std::nullopt;
    }
    return sound;
}

void WebMixer::release(SoundId sound) {
    sounds.erase(sound);
    audioRelease(numberOf(sound));
}

void WebMixer::play(int channel, SoundId sound, int loops) {
    const LoadedSound& loaded = sounds.at(sound);
    // Channels count from 1, the array from 0.
    Channel& playing = channels.at(channel - 1);
    playing = {.sound = std::nullopt, .begin = realTime(), .loops = loops, .end = Millis::max()};
    if (loaded.length) {
        playing.end = playing.begin + playingTime(*loaded.length, loops);
    } else {
        playing.sound = sound;
    }
    audioPlay(channel, numberOf(sound), loops);
}

void WebMixer::stop(int channel) {
    channels.at(channel - 1) = {};
    audioStop(channel);
}

void WebMixer::setVolume(int channel, double volume) {
    audioVolume(channel, std::clamp(volume, 0.0, 1.0));
}

bool WebMixer::isPlaying(int channel) const {
    return realTime() < channels.at(channel - 1).end;
}

} // namespace pemberlin
