/*
 * Puts sounds on the channels of the plan and scales their volume by the switch for music or for
 * sounds. The methods that start a sound all end in `playReservedChannel`, while later volume
 * changes and fades work out the kind from the channel number. Two cursors hand out the voice and
 * effect channels in turn. The menu music runs as two layers at once, and changing between them
 * only moves their volumes.
 */
#include "core/speaker.h"

namespace pemberlin {
namespace {

constexpr Millis crossFadeTime = 500ms;

SoundKind kindOf(AudioChannel role) {
    // This relies on the plan keeping all music on the lowest channels, up to `mGame3`.
    return role.c <= sAudio.mGame3.c ? SoundKind::music : SoundKind::sound;
}

void advance(AudioChannel& cursor, AudioChannel first, AudioChannel last) {
    // Only the number moves on, and the repeat count stays: voices go 10, 11, 12 and back to 10.
    cursor.c = cursor.c < last.c ? cursor.c + 1 : first.c;
}

} // namespace

void Speaker::playReservedChannel(const Sound& sound, int channel, int loops, SoundKind kind) {
    // It returns before the channel is touched, so whatever plays there is not cut off either.
    if (savedData.enableSounds != true && savedData.enableMusic != true) {
        return;
    }
    // The channel may still be faded down from its last use, so the volume is set afresh before
    // each start.
    audio.setVolume(channel, loudestFor(kind));
    audio.play(sound, channel, loops);
}

void Speaker::play(const Sound& sound, AudioChannel role) {
    playReservedChannel(sound, role.c, role.l, SoundKind::sound);
}

void Speaker::playMusic(const Sound& music, AudioChannel role) {
    playReservedChannel(music, role.c, role.l, SoundKind::music);
}

void Speaker::playVoice(const Sound& sound) {
    // The cursor moves after playing, so `gameButtonCurr` names the channel that the next voice
    // will take.
    play(sound, voiceCursor);
    advance(voiceCursor, sAudio.gameButton1, sAudio.gameButton3);
}

void Speaker::playEffect(const Sound& sound) {
    play(sound, effectCursor);
    advance(effectCursor, sAudio.gameSoundFX1, sAudio.gameSoundFX3);
}

Sound Speaker::anyOf(std::string_view key) {
    const auto variants = banks.gameSounds.variants(key);
    return variants.empty() ? Sound() : random.pick(variants);
}

void Speaker::playRandomClick() {
    play(random.oneIn(2) ? banks.mainSounds.click1 : banks.mainSounds.click2, sAudio.click);
}

bool Speaker::isQuiet() const {
    // One loop covers voices, effects and prompts because the plan numbers them without a gap, 10
    // to 18.
    for (int channel = sAudio.gameButton1.c; channel <= sAudio.gameInstructions3.c; ++channel) {
        if (audio.isPlaying(channel)) {
            return false;
        }
    }
    return !audio.isPlaying(sAudio.gameExtra1.c); // a row's answer to a touch is a line of its own
}

void Speaker::setVolume(AudioChannel role, double volume) {
    audio.setVolume(role.c, volume * loudestFor(kindOf(role)));
}

void Speaker::fade(AudioChannel role, double volume, Millis time) {
    audio.fade(role.c, volume * loudestFor(kindOf(role)), time);
}

void Speaker::startMenuMusic() {
    playMusic(banks.introMenuSound, sAudio.mMenu);
    playMusic(banks.introMenu2Sound, sAudio.mMenu2);
    // This must follow `playMusic`, which sets the channel's volume anew and would undo an earlier
    // mute.
    setVolume(sAudio.mMenu2, 0);
}

void Speaker::crossFadeToToyBoxMusic() {
    // Neither layer is stopped or restarted, so the two stay in step.
    fade(sAudio.mMenu, 0, crossFadeTime);
    fade(sAudio.mMenu2, 1, crossFadeTime);
}

void Speaker::crossFadeToStripMusic() {
    fade(sAudio.mMenu, 1, crossFadeTime);
    fade(sAudio.mMenu2, 0, crossFadeTime);
}

double Speaker::loudestFor(SoundKind kind) const {
    const auto& isOn = kind == SoundKind::music ? savedData.enableMusic : savedData.enableSounds;
    return isOn.value_or(true) ? 1 : 0;
}

void Speaker::stopAll(AudioChannel first, AudioChannel last) {
    for (int channel = first.c; channel <= last.c; ++channel) {
        audio.stop(channel);
    }
}

} // namespace pemberlin
