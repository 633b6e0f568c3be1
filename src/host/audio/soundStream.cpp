/*
 * Loads sounds and hands them out as 16-bit stereo samples at one rate. A WAV is converted whole
 * when it is loaded, so reading it is a plain copy; an MP3 is decoded bit by bit as `read` asks
 * for samples. `unread` is the part of the clip still to come, and `rewind` sets it and the
 * decoder back together for each repeat.
 */
#include "host/audio/soundStream.h"

#include "host/audio/soundLength.h"
#include "host/file.h"

#include <SDL_audio.h>
#include <mpg123.h>

#include <algorithm>

namespace pemberlin {
namespace {

/// Empty when the file is damaged.
std::string samplesOfWav(const std::string& path) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &data, &size) == nullptr) {
        return {};
    }
    // Copied, so that SDL's own buffer can be freed before any of the returns below.
    std::string samples(data, data + size);
    SDL_FreeWAV(data);

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 2,
                          sampleRate) < 0) {
        return {};
    }
    // SDL converts in place and needs room for the largest intermediate result. The string must
    // grow before its address is taken, since growing may move it.
    samples.resize(samples.size() * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    // `len_cvt` is the size of the result, often less than the room made for it; a failed
    // conversion leaves an empty string.
    return samples.substr(0, SDL_ConvertAudio(&conversion) == 0 ? conversion.len_cvt : 0);
}

} // namespace

std::shared_ptr<const SoundClip> loadClip(const std::string& path) {
    const std::optional<Millis> length = soundLength(path);
    if (!length) {
        return nullptr;
    }
    const File file(path);
    // `soundLength` has already turned away all but the two formats, so what isn't a WAV is an
    // MP3.
    const bool isMp3 = file.read(0, 4) != "RIFF";
    return std::make_shared<SoundClip>(isMp3, isMp3 ? file.read(0, file.size()) : samplesOfWav(path),
                                       *length);
}

/// It leaves out the silence that the encoder added at both ends.
class SoundStream::Mp3Decoder {
public:
    Mp3Decoder() {
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0);
        mpg123_param(handle, MPG123_FORCE_RATE, sampleRate, 0);
        // Clears the list of allowed formats, so that the next call leaves a single one, which
        // matches `StereoSample`.
        mpg123_format_none(handle);
        mpg123_format(handle, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    ~Mp3Decoder() { mpg123_delete(handle); }
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Opens a new feed, which must happen before the first `decode`; the stream's constructor sees
    // to it through `rewind`.
    void restart() { mpg123_open_feed(handle); }

    /// Takes from the front of `mp3` what it needs to fill `output`, and returns the bytes that it filled.
    std::size_t decode(std::string_view& mp3, std::span<std::byte> output) {
        constexpr std::size_t mouthful = 4096;
        std::size_t filled = 0;
        while (filled < output.size()) {
            std::size_t got = 0;
            const int status = mpg123_read(handle, &output[filled], output.size() - filled, &got);
            // Counted before the status is looked at, because a call that asks for more input may
            // have delivered samples too.
            filled += got;
            if (status == MPG123_NEED_MORE && !mp3.empty()) {
                const std::size_t count = std::min(mp3.size(), mouthful);
                mpg123_feed(handle, reinterpret_cast<const unsigned char*>(mp3.data()), count);
                mp3.remove_prefix(count);
            } else if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
                break;
            }
        }
        return filled;
    }

private:
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
};

SoundStream::SoundStream(std::shared_ptr<const SoundClip> clip, int loops)
    : clip(std::move(clip)), loopsLeft(loops),
      decoder(this->clip->isMp3 ? std::make_unique<Mp3Decoder>() : nullptr) {
    rewind();
}

// Defined here because the `unique_ptr` can delete an `Mp3Decoder` only where that class is
// complete.
SoundStream::~SoundStream() = default;

std::size_t SoundStream::read(std::span<StereoSample> samples) {
    std::size_t filled = readOnce(samples);
    // Repeats begin inside the same call, which leaves no gap. With `loops` at 2 the sound is
    // heard three times; -1 is never counted down.
    while (filled < samples.size() && loopsLeft != 0) {
        loopsLeft -= loopsLeft > 0 ? 1 : 0;
        rewind();
        const std::size_t got = readOnce(samples.subspan(filled));
        filled += got;
        if (got == 0) {
            loopsLeft = 0; // a damaged file would go round for ever
        }
    }
    return filled;
}

void SoundStream::rewind() {
    unread = clip->bytes;
    if (decoder) {
        decoder->restart();
    }
}

std::size_t SoundStream::readOnce(std::span<StereoSample> samples) {
    const std::span<std::byte> output = std::as_writable_bytes(samples);
    if (decoder) {
        return decoder->decode(unread, output) / sizeof(StereoSample);
    }
    // Copies no more than what is left, so a short count tells `read` that the clip has run out.
    const std::size_t count = unread.copy(reinterpret_cast<char*>(output.data()), output.size());
    unread.remove_prefix(count);
    return count / sizeof(StereoSample);
}

} // namespace pemberlin
