/*
 * Turns what the harness shows and plays into plain values that the menu tests can compare. Guides
 * are joined in the order of allCharacters, and channels 1 and 2 carry the two layers of music.
 */
#include "menuTesting.h"

namespace pemberlin {

double alphaOf(const Harness& game, std::string_view name) {
    return game.shows(name) ? game.find(name).alpha : 0;
}

std::string shownGuide(const Harness& game) {
    std::string guides;
    for (const Character character : allCharacters) {
        const std::string name(nameOf(character));
        if (game.shows(name + "Body*")) {
            guides += name;
        }
    }
    return guides;
}

std::pair<double, double> menuMusic(const Harness& game) {
    const auto channels = game.channels();
    return {channels.at(1).volume, channels.at(2).volume};
}

} // namespace pemberlin
