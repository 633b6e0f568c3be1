// The audio device.
#pragma once

#include "host/audio/streamingMixer.h"

namespace pemberlin {

/// Without an audio device it does nothing, and the game runs silent.
class Loudspeaker {
public:
    explicit Loudspeaker(StreamingMixer& mixer);
    ~Loudspeaker();
    Loudspeaker(const Loudspeaker&) = delete;
    Loudspeaker& operator=(const Loudspeaker&) = delete;

    void setPaused(bool isPaused) const;

private:
    std::uint32_t device = 0;
};

} // namespace pemberlin
