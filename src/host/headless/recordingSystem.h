// An operating system that opens nothing and notes everything, with a wall clock that follows the game's.
#pragma once

#include "host/headless/journal.h"

namespace pemberlin {

class RecordingSystem final : public System {
public:
    RecordingSystem(Journal& journal, std::int64_t clockAtStart)
        : journal(journal), clockAtStart(clockAtStart) {}

    std::int64_t clockSeconds() const override;
    void showAlert(std::string_view title, std::string_view message, std::string_view button) override;
    void openURL(std::string_view url) override;
    void composeMail(const Mail& mail) override;
    void setIdleTimer(bool enabled) override { idleTimerIsOn = enabled; }
    void print(std::string_view line) override { console.emplace_back(line); }

    bool idleTimerIsOn = true;
    std::vector<std::string> console;

private:
    Journal& journal;
    std::int64_t clockAtStart;
};

} // namespace pemberlin
