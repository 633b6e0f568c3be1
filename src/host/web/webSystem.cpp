/*
 * Passes the game's system requests on to the page, with texts as pointer and length, so they need
 * no terminating null.
 */
#include "host/web/webSystem.h"

#include "engine/links.h"
#include "host/mailLink.h"

#include <ctime>

namespace pemberlin {

std::int64_t WebSystem::clockSeconds() const {
    return std::time(nullptr);
}

void WebSystem::showAlert(std::string_view title, std::string_view message, std::string_view button) {
    pageShowAlert(title.data(), title.size(), message.data(), message.size(), button.data(), button.size());
}

void WebSystem::openURL(std::string_view url) {
    // Any other link is dropped silently.
    if (isWebOrStoreLink(url)) {
        pageOpenLink(url.data(), url.size());
    }
}

void WebSystem::composeMail(const Mail& mail) {
    const std::string link = mailtoLink(mail);
    pageOpenLink(link.data(), link.size());
}

void WebSystem::setIdleTimer(bool enabled) {
    // The sense turns round: an enabled idle timer lets the screen dim, so keeping awake is 0.
    pageKeepAwake(enabled ? 0 : 1);
}

void WebSystem::print(std::string_view line) {
    pagePrint(line.data(), line.size());
}

} // namespace pemberlin
