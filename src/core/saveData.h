// Reads the saved record at start-up and writes it whole after every change that must last.
#pragma once

#include "core/console.h"
#include "core/savedData.h"
#include "engine/platform.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace pemberlin {

class SaveData {
public:
    /// The record lives in a file of the documents folder, or else in the cloud store.
    SaveData(Storage& storage, bool useSaveFiles, Console console);
    ~SaveData();
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    /// Always leaves a record to play with. With nothing saved it is the default record; so it is when the
    /// saved text is damaged, which is then set aside under a name of its own. A known field of the wrong
    /// type is taken as absent, but a parents' switch as the default record's; a number out of range, or a
    /// progress stage that is none, as the nearest valid value.
    void load();

    /// Fields that the game does not know are written back as they were read. When the record cannot be
    /// written, the stored one stays whole and play goes on.
    void save();

    /// Whether the record that was loaded came from an earlier, complete start.
    bool hadProgress() const { return loadedProgress; }

    SavedData savedData;

private:
    std::optional<nlohmann::json> readSaved();
    nlohmann::json readDefaults() const;
    /// Each under a name of its own: an earlier damaged record may be the one that holds the child's toys.
    void setDamagedFileAside();
    void setDamagedCloudValueAside(const std::string& text);

    Storage& storage;
    bool useSaveFiles;
    Console console;
    bool loadedProgress = false;
    std::unique_ptr<nlohmann::json> stored;
};

} // namespace pemberlin
