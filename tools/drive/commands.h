// The language of pemberlin-drive: a command a line, and a line of JSON for an answer. See README.md.
#pragma once

#include "drive/gameHarness.h"

namespace pemberlin {

class Commands {
public:
    /// While `needsRealTime` says so, as when a server is being asked, `wait` takes as long as it says.
    explicit Commands(
        GameHarness& game, std::function<bool()> needsRealTime = [] { return false; })
        : game(game), needsRealTime(std::move(needsRealTime)) {}

    /// Carries a line out. One that cannot be read changes nothing, and is answered with an error.
    std::string answer(const std::string& line);

private:
    class Words;

    void act(const std::string& command, Words& words);
    void wait(Millis time);

    GameHarness& game;
    std::function<bool()> needsRealTime;
};

} // namespace pemberlin
