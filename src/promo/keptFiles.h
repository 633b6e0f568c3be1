// What the promotion kit keeps in the documents folder over all its starts, so that no server can fill the
// disk: a few pictures need a tiny part of the bound, but a disk that is full loses the child's progress.
#pragma once

#include "engine/platform.h"

#include <map>
#include <string>

namespace pemberlin {

class KeptFiles {
public:
    static constexpr std::size_t mostFiles = 64;
    static constexpr std::size_t mostBytes = std::size_t{32} << 20U;

    /// The list of the files kept so far; those that are gone since count no longer.
    explicit KeptFiles(Storage& storage);

    /// How many more bytes may be kept: none once the kit keeps as many files or bytes as it may.
    std::size_t room() const;

    /// Adds the file to the list, and only then stores it, so that the list never holds less than the
    /// folder. False, with nothing stored, when it would pass the bound or a write fails.
    bool keep(const std::string& name, std::string_view content);

private:
    bool write() const;

    Storage& storage;
    std::map<std::string, std::size_t, std::less<>> sizes;
};

} // namespace pemberlin
