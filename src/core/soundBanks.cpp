/*
 * Loads the sound files into banks that are looked up by key or by number. The two loading methods
 * fill the banks, and the operators then answer from them, with an empty `Sound` for what they do
 * not find. `gameSounds` is filled by both halves, each adding to what is already there.
 */
#include "core/soundBanks.h"

#include "core/soundFiles.h"

namespace pemberlin {
namespace {

Sound loadFile(Audio& audio, std::string_view file) {
    return audio.load("Audio/" + std::string(file));
}

NumberSounds loadNumbers(Audio& audio, const soundFiles::NumberWords& files) {
    NumberSounds numbers;
    for (const std::string_view file : files) {
        numbers.words.push_back(loadFile(audio, file));
    }
    return numbers;
}

void loadInto(SoundBank& bank, Audio& audio, std::span<const soundFiles::Entry> entries) {
    for (const auto& [key, file] : entries) {
        // An entry without a file name is stored under its own key: `pop` would load
        // "Audio/pop.mp3".
        bank.add(key, file.empty() ? loadFile(audio, std::string(key) + ".mp3") : loadFile(audio, file));
    }
}

} // namespace

void SoundBank::add(std::string_view key, Sound sound) {
    // A repeated key gains one more variant instead of replacing the first, so running a loading
    // method twice would double its entries.
    sounds[std::string(key)].push_back(std::move(sound));
}

Sound SoundBank::operator[](std::string_view key) const {
    const auto all = variants(key);
    // Of several variants, this is the one that was added first.
    return all.empty() ? Sound() : all.front();
}

std::span<const Sound> SoundBank::variants(std::string_view key) const {
    const auto found = sounds.find(key);
    // The span looks into the bank's own vector, so a later `add` under the same key can leave it
    // dangling.
    return found != sounds.end() ? found->second : std::span<const Sound>();
}

Sound NumberSounds::operator[](int number) const {
    // The word "one" lies at index 0: 1 reads `words[0]`, while 0 or a number beyond the last word
    // gives silence.
    return number >= 1 && number <= std::ssize(words) ? words[static_cast<std::size_t>(number - 1)] : Sound();
}

void SoundBanks::loadMainSoundsPart1(Audio& audio) {
    introMenuSound = loadFile(audio, "musicMenu.mp3");
    introMenu2Sound = loadFile(audio, "musicMenuShaker.mp3");
    mainSounds = {
        .click = loadFile(audio, "select.mp3"),
        .click1 = loadFile(audio, "click1.mp3"),
        .click2 = loadFile(audio, "click2.mp3"),
        .back = loadFile(audio, "down.mp3"),
        .pop = {loadFile(audio, "pop1.mp3"), loadFile(audio, "pop2.mp3"), loadFile(audio, "pop3.mp3")},
    };
    for (const auto& item : soundFiles::items) {
        gameSoundsSingular.add(item.id, loadFile(audio, item.singular));
    }
    numSounds = loadNumbers(audio, soundFiles::numbers);
    numV2Sounds = loadNumbers(audio, soundFiles::numbersInSecondVoice);
    loadInto(gameSounds, audio, soundFiles::firstHalf);
}

void SoundBanks::loadMainSoundsPart2(Audio& audio) {
    for (const auto& item : soundFiles::items) {
        // The plurals share their ids with `gameSoundsSingular`, which is how `itemWord` can
        // choose by count alone.
        gameSounds.add(item.id, loadFile(audio, item.plural));
    }
    loadInto(gameSounds, audio, soundFiles::prompts);
    loadInto(gameSounds, audio, soundFiles::variants);
    loadInto(gameSounds, audio, soundFiles::effects);
}

} // namespace pemberlin
