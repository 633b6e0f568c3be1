// Pemberlin as a host sees it: make one, hand its engine input and steps, and draw its stage.
#pragma once

#include "core/screenState.h"
#include "core/version.h"
#include "engine/engine.h"

#include <memory>

namespace pemberlin {

class App {
public:
    /// Starts up as far as the logo. The rest follows as the engine is stepped.
    App(const Platform& platform, const BuildSettings& version);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    ScreenState currentState() const;
    bool buttonsActive() const;

    /// Until this much of the game's time has passed, start-up shows only its logo: it measures no text and
    /// takes no touch, so a host may let its fonts and its pictures' hit masks arrive meanwhile.
    Millis quietTime() const;

    Engine engine;

private:
    class Run;
    std::unique_ptr<Run> run;
};

} // namespace pemberlin
