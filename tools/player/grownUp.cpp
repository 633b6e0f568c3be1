/*
 * Reads the gate's number words from the scene and taps the matching digits, waiting for input
 * before each one so that no tap is lost. `passGate` joins these steps: it opens the gate, reads
 * the code and enters it.
 */
#include "player/grownUp.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace pemberlin {

std::string readGateCode(const Harness& game) {
    const std::array names{"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    for (const Shown& shown : game.scene()) {
        std::istringstream words(shown.text);
        std::string code;
        // Stops at the first word that is not a digit's name. "SEVEN TWO ZERO" gives "720"; a text
        // that yields fewer or more than three digits is passed over.
        for (std::string word; words >> word && std::ranges::count(names, word) > 0;) {
            code += std::to_string(std::ranges::find(names, word) - names.begin());
        }
        if (code.size() == 3) {
            return code;
        }
    }
    throw std::runtime_error("no three number words on the screen");
}

void tapDigits(GameHarness& game, std::string_view digits) {
    for (const char digit : digits) {
        game.waitForInput();
        game.tap(std::string(1, digit)); // a key's label lies in front of a slot that shows the same digit
    }
}

void openGate(GameHarness& game, std::string_view button) {
    game.waitForInput();
    game.tap(button);
    game.waitForInput();
}

void passGate(GameHarness& game, std::string_view button) {
    openGate(game, button);
    tapDigits(game, readGateCode(game));
    game.waitForInput();
}

std::vector<std::string> openedLinks(const Harness& game) {
    std::vector<std::string> urls;
    std::ranges::transform(game.links(), std::back_inserter(urls), &LinkOpened::url);
    return urls;
}

} // namespace pemberlin
