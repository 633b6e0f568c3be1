/*
 * Turns requests to the system into journal entries stamped with the game's clock, from which the
 * wall clock is reckoned too. A link that is neither web nor store leaves no entry.
 */
#include "host/headless/recordingSystem.h"

#include "engine/links.h"

namespace pemberlin {

std::int64_t RecordingSystem::clockSeconds() const {
    // Whole seconds, rounded down: a start of 1000 and a game clock of 2999 ms give 1002.
    return clockAtStart + std::chrono::floor<std::chrono::seconds>(journal.now).count();
}

void RecordingSystem::showAlert(std::string_view title, std::string_view message, std::string_view button) {
    journal.entries.emplace_back(
        AlertShown{journal.now, std::string(title), std::string(message), std::string(button)});
}

void RecordingSystem::openURL(std::string_view url) {
    if (isWebOrStoreLink(url)) {
        journal.entries.emplace_back(LinkOpened{journal.now, std::string(url)});
    }
}

void RecordingSystem::composeMail(const Mail& mail) {
    journal.entries.emplace_back(MailComposed{mail, journal.now});
}

} // namespace pemberlin
