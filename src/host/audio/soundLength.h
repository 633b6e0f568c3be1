// How long a sound file plays, read from its header without decoding it.
#pragma once

#include "engine/time.h"

#include <optional>
#include <string>
#include <string_view>

namespace pemberlin {

/// Nothing unless the file is an MP3 or a WAV.
std::optional<Millis> soundLength(const std::string& path);

/// The same for a file that is already in memory.
std::optional<Millis> soundLengthOf(std::string_view bytes);

/// With its repeats; a negative `loops` goes on for ever.
constexpr Millis playingTime(Millis length, int loops) {
    return loops < 0 ? Millis::max() : length * (loops + 1.0);
}

} // namespace pemberlin
