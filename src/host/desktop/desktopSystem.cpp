/*
 * Runs whatever would hold up the game in processes of their own: a second copy of the program for
 * a message box, xdg-open for links and mail. Both start through `spawn`, which returns as soon as
 * the child exists. `alert` holds the one box that may be open, while `openers` gathers the
 * helpers until a later `open` finds them finished.
 */
#include "host/desktop/desktopSystem.h"

#include "engine/links.h"
#include "host/mailLink.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>

namespace pemberlin {
namespace {

/// No shell sees the words. The process leads a group of its own, so a browser outlives a Ctrl-C in the
/// game's terminal.
std::optional<pid_t> spawn(std::vector<std::string> words) {
    // The pointers lead into `words`, this function's own copy, which must not change until the
    // child has started.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The group number keeps its default of 0, which gives the child a group numbered like its own
    // process id. `closeAlert` counts on the two being equal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(process) : std::nullopt;
}

} // namespace

void showAlertAndWait(const std::string& title, const std::string& message, const std::string& button) {
    const SDL_MessageBoxButtonData only{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(), 1, &only, nullptr};
    if (SDL_ShowMessageBox(&box, nullptr) != 0) {
        std::cerr << title << ": " << message << '\n';
    }
}

std::string defaultDocumentsFolder() {
    const auto variable = [](const char* name) {
        const char* const value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // An unset, empty or relative value falls through to the home folder: with HOME at /home/a,
    // the result is /home/a/.local/share/pemberlin.
    if (const std::string data = variable("XDG_DATA_HOME"); data.starts_with('/')) {
        return data + "/pemberlin";
    }
    if (const std::string home = variable("HOME"); home.starts_with('/')) {
        return home + "/.local/share/pemberlin";
    }
    throw std::runtime_error("there is no data folder to keep the progress in; name one with --documents");
}

DesktopSystem::~DesktopSystem() {
    closeAlert();
}

std::int64_t DesktopSystem::clockSeconds() const {
    return std::time(nullptr);
}

void DesktopSystem::showAlert(std::string_view title, std::string_view message, std::string_view button) {
    closeAlert();
    alert =
        spawn({"/proc/self/exe", alertOption, std::string(title), std::string(message), std::string(button)});
}

void DesktopSystem::openURL(std::string_view url) {
    if (isWebOrStoreLink(url)) {
        open(std::string(url));
    }
}

void DesktopSystem::composeMail(const Mail& mail) {
    open(mailtoLink(mail));
}

void DesktopSystem::setIdleTimer(bool enabled) {
    enabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void DesktopSystem::print(std::string_view line) {
    std::cerr << line << '\n';
}

void DesktopSystem::open(const std::string& link) {
    // `waitpid` gives 0 only for a helper that is still running. The others are reaped by this
    // very call and forgotten, so finished ones do not pile up as zombies.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    if (const auto opener = spawn({"xdg-open", link})) {
        openers.push_back(*opener);
    } else {
        print("Cannot open " + link + ": xdg-open is not installed.");
    }
}

// The process is reaped nowhere else, so its id cannot pass to a stranger before the signal, even
// if the user dismissed the box long ago.
void DesktopSystem::closeAlert() {
    if (alert) {
        kill(-*alert, SIGKILL); // the whole group, since SDL shows the box from yet another process
        waitpid(*alert, nullptr, 0);
        alert.reset();
    }
}

} // namespace pemberlin
