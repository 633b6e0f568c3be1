// How long a sound file plays, read from its header without decoding it.
#pragma once

#include "engine/time.h"

#include <optional>
#include <string>

namespace pemberlin {

/// Nothing unless the file is an MP3 or a WAV.
std::optional<Millis> soundLength(const std::string& path);

} // namespace pemberlin
