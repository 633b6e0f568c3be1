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
    /// saved text is damaged, which is then set aside under another name. A known field of the wrong type is
    /// taken as absent, one out of range as the nearest valid value.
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
    void setDamagedFileAside();

    Storage& storage;
    bool useSaveFiles;
    Console console;
    bool loadedProgress = false;
    std::unique_ptr<nlohmann::json> stored;
};

} // namespace pemberlin
