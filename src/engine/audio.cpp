/*
 * Plays shared sounds on numbered channels and runs their volume fades. load hands out one shared
 * handle per file while any is alive, and play keeps one in the channel so that its sound stays
 * loaded. fade only notes a plan; step carries it out and then commits the mixer.
 */
#include "engine/audio.h"

#include "engine/scheduler.h"

#include <cmath>

namespace pemberlin {

// Members are destroyed after this body, so the channels stop before they let go of their sounds.
Audio::~Audio() {
    for (int number = 1; number <= Mixer::channelCount; ++number) {
        mixer.stop(number);
    }
    mixer.commit();
}

Sound Audio::load(std::string_view path) {
    // The map holds weak entries, so a file is loaded anew once its last handle has gone, or after
    // a failed load.
    std::weak_ptr<const SoundId>& known = loaded[std::string(path)];
    if (Sound sound = known.lock()) {
        return sound;
    }
    const std::optional<SoundId> id = mixer.load(path);
    if (!id) {
        return {};
    }
    // The deleter calls the mixer, which must therefore outlive every handle.
    Sound sound(new SoundId(*id), [&owner = mixer](const SoundId* unused) {
        owner.release(*unused);
        delete unused;
    });
    known = sound;
    return sound;
}

void Audio::play(const Sound& sound, int channel, int loops) {
    if (sound) {
        mixer.play(channel, *sound, loops);
        channelAt(channel).sound = sound;
    } else {
        stop(channel);
    }
}

void Audio::stop(int channel) {
    mixer.stop(channel);
    channelAt(channel).sound.reset();
}

void Audio::setVolume(int channel, double volume) {
    channelAt(channel).volume = volume;
    channelAt(channel).fade.reset();
    mixer.setVolume(channel, volume);
}

void Audio::fade(int channel, double volume, Millis time) {
    // Starts from the channel's present volume, so a fade that replaces another does not jump.
    channelAt(channel).fade = Fade{channelAt(channel).volume, volume, scheduler.eventTime(), time};
}

void Audio::step() {
    for (int number = 1; number <= Mixer::channelCount; ++number) {
        Channel& channel = channelAt(number);
        if (!channel.fade) {
            continue;
        }
        const Fade fade = *channel.fade;
        if (hasCome(fade.begin + fade.time, scheduler.now())) {
            setVolume(number, fade.to);
        } else {
            // A fade from 1 to 0 over 400 ms stands at 0.75 after 100 ms.
            channel.volume = std::lerp(fade.from, fade.to, (scheduler.now() - fade.begin) / fade.time);
            mixer.setVolume(number, channel.volume);
        }
    }
    mixer.commit();
}

} // namespace pemberlin
