/*
 * Mixes the channels' sounds into one stream for the loudspeaker. The game's commands change only
 * `orders`, without a lock; `commit` carries them over to `channels` under the mutex that `mix`
 * also holds, so commands given between two commits are heard together. `isPlaying` goes by the
 * clock and not by the streams, so it works even if `mix` is never called.
 */
#include "host/audio/streamingMixer.h"

#include "host/audio/soundLength.h"

#include <algorithm>
#include <utility>

namespace pemberlin {
namespace {

Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::int16_t clipped(float level) {
    return static_cast<std::int16_t>(std::clamp(level, -32768.0F, 32767.0F));
}

} // namespace

void StreamingMixer::mix(std::span<StereoSample> output) {
    const std::lock_guard lock(mutex);
    // `addToSum` takes the length of the stretch from this size.
    decoded.resize(output.size());
    sum.assign(output.size(), {});
    for (Channel& channel : channels) {
        addToSum(channel.playing, channel.volume);
        // A sound that was cut off gets this one stretch to fade to 0, and is then dropped.
        addToSum(channel.cutOff, 0);
        channel.cutOff = {};
    }
    std::ranges::transform(sum, output.begin(), [](const auto& levels) {
        return StereoSample{clipped(levels[0]), clipped(levels[1])};
    });
}

void StreamingMixer::addToSum(Voice& voice, float volume) {
    if (!voice.stream) {
        return;
    }
    const std::size_t count = voice.stream->read(decoded);
    // A voice not heard before starts at its full volume, without a slope.
    const float from = std::exchange(voice.heardAt, volume).value_or(volume);
    const float slope = (volume - from) / static_cast<float>(decoded.size());
    for (std::size_t i = 0; i < count; ++i) {
        // From 1 to 0 over four samples the gains are 0.75, 0.5, 0.25 and 0, so the stretch ends
        // exactly on the new volume.
        const float gain = from + slope * static_cast<float>(i + 1);
        sum[i][0] += gain * static_cast<float>(decoded[i].left);
        sum[i][1] += gain * static_cast<float>(decoded[i].right);
    }
    // Fewer samples than asked for mean that the stream is over.
    if (count < decoded.size()) {
        voice = {};
    }
}

std::optional<SoundId> StreamingMixer::load(std::string_view path) {
    const auto file = storage.locate(Folder::resources, path);
    if (auto clip = file ? loadClip(*file) : nullptr) {
        return clips.emplace(SoundId{++loadCount}, std::move(clip)).first->first;
    }
    reportMissing(path);
    return std::nullopt;
}

void StreamingMixer::play(int channel, SoundId sound, int loops) {
    const auto& clip = clips.at(sound);
    // Channels count from 1; `at` throws for a number out of range.
    Order& order = orders.at(channel - 1);
    order.replacement = std::make_unique<SoundStream>(clip, loops);
    order.end = realTime() + playingTime(clip->length, loops);
}

void StreamingMixer::stop(int channel) {
    // Null asks for silence, whereas an empty optional would leave the channel as it is.
    orders.at(channel - 1).replacement = nullptr;
    orders.at(channel - 1).end = {};
}

void StreamingMixer::setVolume(int channel, double volume) {
    orders.at(channel - 1).volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

bool StreamingMixer::isPlaying(int channel) const {
    return realTime() < orders.at(channel - 1).end;
}

void StreamingMixer::commit() {
    const std::lock_guard lock(mutex);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels.at(i);
        channel.volume = orders.at(i).volume;
        // The order is taken out, or the next commit would start the sound again.
        if (auto replacement = std::exchange(orders.at(i).replacement, std::nullopt)) {
            Voice replaced = std::exchange(channel.playing, {std::move(*replacement), std::nullopt});
            // A voice that was never heard can go without a fade. Keeping it out of `cutOff` also
            // spares a sound still waiting there when two commits come before one `mix`.
            if (replaced.heardAt) {
                channel.cutOff = std::move(replaced);
            }
        }
    }
}

} // namespace pemberlin
