// The browser around the game: its clock, its tabs for links, the mail program that a mailto: link opens,
// and its console.
#pragma once

#include "engine/platform.h"

#include <cstddef>

namespace pemberlin {

extern "C" {
/// Shows a message over the game, which a tap dismisses.
__attribute__((import_module("page"), import_name("showAlert"))) void
pageShowAlert(const char* title, std::size_t titleLength, const char* message, std::size_t messageLength,
              const char* button, std::size_t buttonLength);
/// Opens a link in a new tab, or a mailto: link in the mail program.
__attribute__((import_module("page"), import_name("openLink"))) void pageOpenLink(const char* link,
                                                                                  std::size_t length);
/// Keeps the screen from dimming while `isAwake`, where the browser allows it.
__attribute__((import_module("page"), import_name("keepAwake"))) void pageKeepAwake(int isAwake);
__attribute__((import_module("page"), import_name("print"))) void pagePrint(const char* line,
                                                                            std::size_t length);
}

class WebSystem final : public System {
public:
    std::int64_t clockSeconds() const override;
    void showAlert(std::string_view title, std::string_view message, std::string_view button) override;
    void openURL(std::string_view url) override;
    void composeMail(const Mail& mail) override;
    void setIdleTimer(bool enabled) override;
    void print(std::string_view line) override;
};

} // namespace pemberlin
