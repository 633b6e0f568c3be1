// Counts the steps in which the child does nothing.
#pragma once

namespace pemberlin {

class IdleHint {
public:
    static constexpr int playInstructionsTime = 720;

    /// Call once a step. True after twelve quiet seconds, and again after every twelve more.
    bool isDue() {
        if (++gameTime <= playInstructionsTime) {
            return false;
        }
        restart();
        return true;
    }

    void restart() { gameTime = 0; }

private:
    int gameTime = 0;
};

} // namespace pemberlin
