/*
 * Lets SDL fetch sound from the mixer through a callback on SDL's own audio thread, so the mixer
 * must outlive this object.
 */
#include "host/desktop/loudspeaker.h"

#include <SDL.h>

namespace pemberlin {

Loudspeaker::Loudspeaker(StreamingMixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = 1024;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* bytes, int size) {
        static_cast<StreamingMixer*>(source)->mix(
            {reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // A failure gives 0, which is no opened device's number.
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    // SDL opens a device paused, so it must be started.
    setPaused(false);
}

Loudspeaker::~Loudspeaker() {
    SDL_CloseAudioDevice(device);
}

void Loudspeaker::setPaused(bool isPaused) const {
    SDL_PauseAudioDevice(device, isPaused ? 1 : 0);
}

} // namespace pemberlin
