/*
 * Keeps channels busy without playing anything: `play` reckons an end time from the sound's
 * length, and the journal's clock decides when it has come. A sound must be loaded before it is
 * played. A volume set after `play` but before `commit` also corrects the journal entry, so that
 * the entry tells what would have been heard.
 */
#include "host/headless/recordingMixer.h"

#include "host/audio/soundLength.h"

#include <algorithm>
#include <ranges>

namespace pemberlin {
namespace {

// Channels count from 1: channel 1 has bit 0, and channel 3 gives 4.
constexpr std::uint32_t bitOf(int channel) {
    return 1U << static_cast<unsigned>(channel - 1);
}

} // namespace

std::map<int, BusyChannel> RecordingMixer::busyChannels() const {
    std::map<int, BusyChannel> busy;
    for (int number = 1; number <= channelCount; ++number) {
        if (isPlaying(number)) {
            const Channel& channel = channels.at(number - 1);
            busy[number] = {channel.sound, channel.volume};
        }
    }
    return busy;
}

std::optional<SoundId> RecordingMixer::load(std::string_view path) {
    const auto file = storage.locate(Folder::resources, path);
    const auto length = file ? soundLength(*file) : std::nullopt;
    if (!length) {
        journal.entries.emplace_back(FileMissing{journal.now, std::string(path)});
        return std::nullopt;
    }
    // Ids come from a counter, so loading one path twice gives two sounds.
    return sounds.emplace(SoundId{++loadCount}, LoadedSound{std::string(path), *length}).first->first;
}

void RecordingMixer::play(int channel, SoundId sound, int loops) {
    const LoadedSound& loaded = sounds.at(sound);
    Channel& playing = channels.at(channel - 1);
    playing.sound = loaded.path;
    playing.end = journal.now + playingTime(loaded.length, loops);
    uncommitted |= bitOf(channel);
    journal.entries.emplace_back(SoundStarted{journal.now, loaded.path, channel, playing.volume, loops});
}

void RecordingMixer::stop(int channel) {
    // Zero is also the end of a channel that never played. The journal entry stays, but its volume
    // is now final.
    channels.at(channel - 1).end = {};
    uncommitted &= ~bitOf(channel);
}

void RecordingMixer::setVolume(int channel, double volume) {
    channels.at(channel - 1).volume = volume;
    if ((uncommitted & bitOf(channel)) == 0) {
        return;
    }
    // Backwards, since a channel started twice in one step has two entries, and the volume belongs
    // to the later.
    for (auto& entry : journal.entries | std::views::reverse) {
        if (auto* started = std::get_if<SoundStarted>(&entry);
            started != nullptr && started->channel == channel) {
            started->volume = volume;
            return;
        }
    }
}

bool RecordingMixer::isPlaying(int channel) const {
    return !hasCome(channels.at(channel - 1).end, journal.now);
}

} // namespace pemberlin
