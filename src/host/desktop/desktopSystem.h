// The desktop around the game: its clock, its browser and mail program, its screen saver.
#pragma once

#include "engine/platform.h"

#include <sys/types.h>

#include <vector>

namespace pemberlin {

/// A message box holds up its process until it is dismissed. So the program starts itself again, with this
/// option and the title, the message and the button, and that process calls `showAlertAndWait`.
inline constexpr const char* alertOption = "--show-alert";

void showAlertAndWait(const std::string& title, const std::string& message, const std::string& button);

/// The user's data folder for the game, by the desktop's convention. It is made when the game first saves,
/// so a home that takes no files costs only the progress. Throws `std::runtime_error` when there is no home.
std::string defaultDocumentsFolder();

class DesktopSystem final : public System {
public:
    /// Closes an alert that is still open.
    ~DesktopSystem() override;

    std::int64_t clockSeconds() const override;
    void showAlert(std::string_view title, std::string_view message, std::string_view button) override;
    void openURL(std::string_view url) override;
    void composeMail(const Mail& mail) override;
    void setIdleTimer(bool enabled) override;
    void print(std::string_view line) override;

private:
    void open(const std::string& link);
    void closeAlert();

    std::optional<pid_t> alert;
    std::vector<pid_t> openers;
};

} // namespace pemberlin
