// The one way in which the game is heard: on the channels of the plan, as the parents' switches allow.
#pragma once

#include "core/savedData.h"
#include "core/settingsAudio.h"
#include "core/soundBanks.h"
#include "engine/random.h"

namespace pemberlin {

enum class SoundKind { music, sound };

class Speaker {
public:
    Speaker(Audio& audio, Random& random, const SoundBanks& banks, const SavedData& savedData)
        : banks(banks), audio(audio), random(random), savedData(savedData) {}

    /// Cuts off what the channel plays, and plays the sound there; an empty sound only cuts off. A kind that
    /// is switched off plays at volume 0. With both kinds off, nothing happens at all.
    void playReservedChannel(const Sound& sound, int channel, int loops, SoundKind kind);

    // Wherever a key stands for a sound, it is a key of `banks.gameSounds`.

    void play(const Sound& sound, AudioChannel role);
    void play(std::string_view key, AudioChannel role) { play(banks.gameSounds[key], role); }
    void playMusic(const Sound& music, AudioChannel role);

    /// On the next of the three channels for short words, so that up to three overlap.
    void playVoice(const Sound& sound);
    void playVoice(std::string_view key) { playVoice(banks.gameSounds[key]); }

    /// On the next of the three channels for effects.
    void playEffect(const Sound& sound);
    void playEffect(std::string_view key) { playEffect(banks.gameSounds[key]); }

    /// The channels whose turn it is, for a sound that the next one is meant to cut off.
    AudioChannel gameButtonCurr() const { return voiceCursor; }
    AudioChannel gameSoundFXCurr() const { return effectCursor; }

    /// One of a key's variants, at random.
    Sound anyOf(std::string_view key);

    void sayNumber(int number) { playVoice(banks.numSounds[number]); }
    void playPop() { playEffect(random.pick(banks.mainSounds.pop)); }
    void playClick() { play(banks.mainSounds.click, sAudio.click); }
    void playRandomClick();
    void playBack() { play(banks.mainSounds.back, sAudio.click); }

    bool isPlaying(AudioChannel role) const { return audio.isPlaying(role.c); }

    /// Whether the channel still has this sound, playing or played out: nothing has stopped or replaced it.
    bool holds(AudioChannel role, const Sound& sound) const { return audio.soundOn(role.c) == sound; }

    /// Whether the voices, the effects, the prompts and What's Missing's answers on its row have all fallen
    /// silent.
    bool isQuiet() const;

    void stop(AudioChannel role) { audio.stop(role.c); }
    void stopPrompts() { stopAll(sAudio.gameInstructions1, sAudio.gameInstructions3); }
    void stopVoices() { stopAll(sAudio.gameButton1, sAudio.gameButton3); }
    void stopEffects() { stopAll(sAudio.gameSoundFX1, sAudio.gameSoundFX3); }

    /// Neither raises a channel whose kind is switched off.
    void setVolume(AudioChannel role, double volume);
    void fade(AudioChannel role, double volume, Millis time);

    /// Starts both layers of the menu music on the same sample, the toy box's muted.
    void startMenuMusic();
    void crossFadeToToyBoxMusic();
    void crossFadeToStripMusic();

    const SoundBanks& banks;

private:
    double loudestFor(SoundKind kind) const;
    void stopAll(AudioChannel first, AudioChannel last);

    Audio& audio;
    Random& random;
    const SavedData& savedData;
    AudioChannel voiceCursor = sAudio.gameButton1;
    AudioChannel effectCursor = sAudio.gameSoundFX1;
};

} // namespace pemberlin
