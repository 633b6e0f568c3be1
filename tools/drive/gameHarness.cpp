/*
 * Builds the game on the harness's host and points the base class's stepping and input at its
 * engine, at construction and again on restart.
 */
#include "drive/gameHarness.h"

#include "app/app.h"

#include <stdexcept>

namespace pemberlin {

GameHarness::GameHarness(HarnessOptions options) : Harness(std::move(options)) {
    start();
}

GameHarness::~GameHarness() = default;

void GameHarness::restart() {
    // The game must go first: it was built on the platform of the host that `renewHost` destroys.
    app.reset();
    renewHost();
    start();
}

ScreenState GameHarness::state() const {
    return app->currentState();
}

bool GameHarness::buttonsActive() const {
    return app->buttonsActive();
}

void GameHarness::waitForInput(Millis limit) {
    if (!waitUntil([this] { return buttonsActive(); }, limit)) {
        throw std::runtime_error("the input stays shut on the screen " + std::string(nameOf(state())));
    }
}

void GameHarness::start() {
    app = std::make_unique<App>(platform(), settings());
    attach(app->engine);
}

} // namespace pemberlin
