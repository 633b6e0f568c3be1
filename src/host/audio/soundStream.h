// Sounds in memory, and streams that decode them as they play.
//
// An MP3 stays compressed: decoded, the game's sounds would take ten times the memory, and a tune would take
// several frames to load.
#pragma once

#include "engine/time.h"

#include <memory>
#include <span>
#include <string>

namespace pemberlin {

inline constexpr int sampleRate = 44100;

struct StereoSample {
    std::int16_t left;
    std::int16_t right;

    friend constexpr bool operator==(StereoSample, StereoSample) = default;
};

struct SoundClip {
    bool isMp3;
    std::string bytes; ///< the MP3 file, or else `StereoSample`s
    Millis length;
};

/// Null unless the file is an MP3 or a WAV.
std::shared_ptr<const SoundClip> loadClip(const std::string& path);

class SoundStream {
public:
    /// `loops` counts repeats, which follow without a gap; -1 repeats for ever.
    SoundStream(std::shared_ptr<const SoundClip> clip, int loops);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Returns how many samples it filled in: fewer than asked for only at the end.
    std::size_t read(std::span<StereoSample> samples);

private:
    class Mp3Decoder;

    void rewind();
    std::size_t readOnce(std::span<StereoSample> samples);

    std::shared_ptr<const SoundClip> clip;
    int loopsLeft;
    std::string_view unread;
    std::unique_ptr<Mp3Decoder> decoder;
};

} // namespace pemberlin
