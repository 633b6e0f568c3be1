// The whole game on the headless host.
#pragma once

#include "core/screenState.h"
#include "drive/harness.h"

namespace pemberlin {

class App;

class GameHarness : public Harness {
public:
    /// Starts the game. No time has passed yet: the logo is about to fade in.
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness() override;

    /// Ends the game with no warning, and starts it again on the same documents folder. `now` and the events
    /// begin anew.
    void restart();

    ScreenState state() const;
    bool buttonsActive() const;

    /// Steps until the game takes input, as at the end of start-up. Throws when it has not after `limit`.
    void waitForInput(Millis limit = 60s);

private:
    void start();

    std::unique_ptr<App> app;
};

} // namespace pemberlin
