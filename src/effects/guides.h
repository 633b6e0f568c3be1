// The three animal guides, for the whole run.
#pragma once

#include "effects/characterController.h"

#include <array>

namespace pemberlin {

class Guides {
public:
    Guides(Engine& engine, Speaker& speaker, const ScreenMetrics& metrics, ThoughtBubble& bubble)
        : controllers{{{engine, speaker, metrics, bubble, Character::cat},
                       {engine, speaker, metrics, bubble, Character::shark},
                       {engine, speaker, metrics, bubble, Character::penguin}}} {}

    CharacterController& operator[](Character character) {
        if (character == Character::cat) {
            return controllers[0];
        }
        return controllers[character == Character::shark ? 1 : 2];
    }

    /// Cat, shark, penguin: the order in which the card strip sets them up.
    auto begin() { return controllers.begin(); }
    auto end() { return controllers.end(); }

    void hideAll() {
        for (CharacterController& guide : controllers) {
            guide.hideGameCharacter();
        }
    }

private:
    std::array<CharacterController, allCharacters.size()> controllers;
};

} // namespace pemberlin
