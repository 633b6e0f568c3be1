// What a headless game did that a person would have noticed, beside what is on the screen.
#pragma once

#include "engine/platform.h"
#include "engine/time.h"

#include <variant>
#include <vector>

namespace pemberlin {

struct SoundStarted {
    Millis at;
    std::string sound; ///< such as "Audio/one.mp3"
    int channel;
    double volume; ///< as it is heard: the channel's volume at the end of that step
    int loops;
};

struct LinkOpened {
    Millis at;
    std::string url;
};

struct MailComposed : Mail {
    Millis at;
};

struct AlertShown {
    Millis at;
    std::string title;
    std::string message;
    std::string button;
};

struct FileMissing {
    Millis at;
    std::string path;
};

using JournalEntry = std::variant<SoundStarted, LinkOpened, MailComposed, AlertShown, FileMissing>;

struct Journal {
    Millis now{}; ///< the game's clock
    std::vector<JournalEntry> entries;

    template <typename Entry> std::vector<Entry> all() const {
        std::vector<Entry> found;
        for (const JournalEntry& entry : entries) {
            if (const auto* wanted = std::get_if<Entry>(&entry)) {
                found.push_back(*wanted);
            }
        }
        return found;
    }
};

} // namespace pemberlin
