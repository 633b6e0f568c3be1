// Every sound but the lessons' music, loaded at start-up in two halves and kept for the run.
#pragma once

#include "engine/audio.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace pemberlin {

/// Sounds by key. A key that it does not hold, such as "" or "none", gives silence.
class SoundBank {
public:
    void add(std::string_view key, Sound sound);

    Sound operator[](std::string_view key) const;

    /// All the sounds of a key that has several to pick from.
    std::span<const Sound> variants(std::string_view key) const;

private:
    std::map<std::string, std::vector<Sound>, std::less<>> sounds;
};

/// The words one to eleven. Any other number gives silence.
struct NumberSounds {
    std::vector<Sound> words;

    Sound operator[](int number) const;
};

struct SoundBanks {
    struct MainSounds {
        Sound click;
        Sound click1;
        Sound click2;
        Sound back;
        std::array<Sound, 3> pop;
    };

    /// All that is needed before the logo shows.
    void loadMainSoundsPart1(Audio& audio);
    void loadMainSoundsPart2(Audio& audio);

    /// An item's name as it is said for so many of it.
    Sound itemWord(std::string_view id, int count) const {
        return count == 1 ? gameSoundsSingular[id] : gameSounds[id];
    }

    Sound introMenuSound;  ///< the menu music as heard on the strip
    Sound introMenu2Sound; ///< and in the toy box
    MainSounds mainSounds;
    NumberSounds numSounds;
    NumberSounds numV2Sounds;     ///< in a second voice
    SoundBank gameSounds;         ///< prompts, praise, effects, and the items' names for several
    SoundBank gameSoundsSingular; ///< the items' names for one
};

} // namespace pemberlin
