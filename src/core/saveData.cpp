/*
 * Turns stored JSON text into a SavedData and back. load() decodes the text, falls back to the
 * defaults, and keeps two views: `stored`, the JSON as it was read, and savedData, the checked
 * record that the game changes. save() lays the record over `stored` and writes the whole text, to
 * the file or the cloud store as useSaveFiles says. load() has to run before the first save(), or
 * the fields that only the old text holds would be lost.
 */
#include "core/saveData.h"

#include "core/json.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {
namespace {

constexpr std::string_view savedFile = "savedData.txt";
constexpr std::string_view cloudKey = "savedData";
constexpr std::string_view damagedStem = "savedData.damaged";
constexpr std::string_view defaultsFile = "parentsDefaults.txt";

/// Calls `visit(key, game)` for the switches `shark1` to `penguin3`.
template <typename Visit> void forEachGameSwitch(Visit visit) {
    // The tile number restarts at 1 for each guide: `shark1` is findTheNumber, `cat1` is
    // letsCount. A new order in gamesOf would therefore tie switches already saved to other games.
    for (const Character character : allCharacters) {
        int tile = 0;
        for (const Game game : gamesOf(character)) {
            visit(std::string(nameOf(character)) + std::to_string(++tile), game);
        }
    }
}

std::optional<bool> booleanOf(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

/// A parents' switch that is there but is no boolean was not written by a parent: rather than count as off,
/// which could silence the game, it is the default record's.
std::optional<bool> parentsSwitchOf(const Json& json, const Json& defaults, const char* key) {
    const Json& value = fieldOf(json, key);
    return value.is_null() || value.is_boolean() ? booleanOf(value) : booleanOf(fieldOf(defaults, key));
}

double meterFillOf(const Json& value) {
    return value.is_number() ? std::clamp(value.get<double>(), 0.0, SavedData::fullMeter) : 0;
}

std::optional<int> positionOf(const Json& value, int last) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    // Clamped before it is rounded, so a huge number cannot overflow the int. With a last position
    // of 27, 0 gives 1, 2.5 gives 3 and 400 gives 27.
    return static_cast<int>(std::lround(std::clamp<double>(value.get<double>(), 1, last)));
}

// Keeps a missing switch apart from an unreadable one, because isSwitchedOn takes the first as on
// and the second as off.
GameSwitch gameSwitchOf(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? GameSwitch::on : GameSwitch::off;
    }
    return value.is_null() ? GameSwitch::absent : GameSwitch::unreadable;
}

/// The name of the n-th damaged record that is set aside, from 1.
std::string damagedName(int n, std::string_view ending) {
    // The first name bears no number: `savedData.damaged.txt`, then `savedData.damaged2.txt`.
    return std::string(damagedStem) + (n > 1 ? std::to_string(n) : "") + std::string(ending);
}

SavedData recordOf(const Json& json, const Json& defaults) {
    SavedData record;
    record.enableMusic = parentsSwitchOf(json, defaults, "enableMusic");
    record.enableSounds = parentsSwitchOf(json, defaults, "enableSounds");
    record.enablePromo = parentsSwitchOf(json, defaults, "enablePromo");
    forEachGameSwitch(
        [&](const std::string& key, Game game) { record.switchOf(game) = gameSwitchOf(fieldOf(json, key)); });

    if (const Json& entries = fieldOf(json, "gameProgress"); entries.is_array()) {
        // Entries past the ninth are not read, and games without an entry keep the record's
        // initial progress.
        for (std::size_t i = 0; i < std::min(entries.size(), gameCount); ++i) {
            const Json& progress = fieldOf(entries[i], "progress");
            // Every reader of the stage, from the difficulty to the tile's bar, then sees the same one.
            record.gameProgress.at(i).progress = static_cast<int>(
                progress.is_number() ? nearestStage(progress.get<double>()) : ProgressStage::stage0);
        }
    }
    if (const Json& fills = fieldOf(json, "gameMeterProgress"); fills.is_array()) {
        // A fill that is no number becomes 0 instead of being skipped, so that the later ones keep
        // their game's index.
        std::ranges::transform(fills, std::back_inserter(record.gameMeterProgress), meterFillOf);
    }
    if (const Json& gifts = fieldOf(json, "gifts"); gifts.is_object()) {
        for (const auto& [toy, state] : gifts.items()) {
            record.gifts[toy].unlocked = booleanOf(fieldOf(state, "unlocked")).value_or(false);
        }
    }
    record.gameProgressCurrent =
        positionOf(fieldOf(json, "gameProgressCurrent"), lessonOrderLength).value_or(1);
    record.meterProgress = meterFillOf(fieldOf(json, "meterProgress"));
    record.game2CurMode = positionOf(fieldOf(json, "game2CurMode"), SavedData::lastGame2Mode);
    return record;
}

/// Whole numbers are written without a fraction.
Json numberJson(double value) {
    // 33.0 is written as 33, while 0.5 stays as it is. The bound of 1e9 keeps the cast within the
    // range of an int.
    const bool isWhole = std::abs(value) < 1e9 && value == std::trunc(value);
    return isWhole ? Json(static_cast<int>(value)) : Json(value);
}

/// The value itself when it has the given type, else an empty one of that type in its place.
Json& asType(Json& value, Json::value_t type) {
    if (value.type() != type) {
        value = Json(type);
    }
    return value;
}

template <typename Value> void writeOptional(Json& json, const char* key, const std::optional<Value>& value) {
    if (value) {
        json[key] = *value;
    } else {
        // An empty value removes the key, so that it also reads back as absent.
        json.erase(key);
    }
}

/// Writes the known fields over `json`, and leaves all else in it as it is.
void writeInto(Json& json, const SavedData& record) {
    using Type = Json::value_t;
    writeOptional(json, "enableMusic", record.enableMusic);
    writeOptional(json, "enableSounds", record.enableSounds);
    writeOptional(json, "enablePromo", record.enablePromo);
    writeOptional(json, "game2CurMode", record.game2CurMode);
    forEachGameSwitch([&](const std::string& key, Game game) {
        const GameSwitch state = record.gameSwitches.at(indexOf(game));
        // An absent or unreadable switch is not written, so the JSON keeps what it had and the
        // next load sees the same state.
        if (state == GameSwitch::on || state == GameSwitch::off) {
            json[key] = state == GameSwitch::on;
        }
    });

    Json& entries = asType(json["gameProgress"], Type::array);
    for (std::size_t i = 0; i < gameCount; ++i) {
        // Indexing past the end of a JSON array adds nulls, which asType then turns into objects;
        // a short list thus grows to nine entries.
        asType(entries[i], Type::object)["progress"] = numberJson(record.gameProgress.at(i).progress);
    }
    if (!record.gameMeterProgress.empty()) {
        Json& fills = json["gameMeterProgress"] = Json::array();
        std::ranges::transform(record.gameMeterProgress, std::back_inserter(fills), numberJson);
    }
    for (const auto& [toy, state] : record.gifts) {
        asType(asType(json["gifts"], Type::object)[toy], Type::object)["unlocked"] = state.unlocked;
    }
    json["gameProgressCurrent"] = record.gameProgressCurrent;
    json["meterProgress"] = numberJson(record.meterProgress);
}

} // namespace

SaveData::SaveData(Storage& storage, bool useSaveFiles, Console console)
    : storage(storage), useSaveFiles(useSaveFiles), console(console),
      stored(std::make_unique<Json>(Json::object())) {}

SaveData::~SaveData() = default;

void SaveData::load() {
    std::optional<Json> saved = readSaved();
    const Json defaults = readDefaults();
    *stored = saved ? std::move(*saved) : Json(defaults);
    // save() always writes this array, so it tells of an earlier save. It is noted now because
    // this run's own first save would add it.
    loadedProgress = fieldOf(*stored, "gameProgress").is_array();
    savedData = recordOf(*stored, defaults);
}

void SaveData::save() {
    writeInto(*stored, savedData);
    const std::string text = encode(*stored);
    if (!(useSaveFiles ? storage.write(savedFile, text) : storage.setCloudValue(cloudKey, text))) {
        console.print("The saved record could not be written.");
    }
}

// Returns the record only if its text decodes to an object. Otherwise whatever is there is set
// aside first, since the next save() writes to the same name.
std::optional<Json> SaveData::readSaved() {
    const auto text =
        useSaveFiles ? storage.read(Folder::documents, savedFile) : storage.cloudValue(cloudKey);
    if (auto record = text ? decodeObject(*text) : std::nullopt) {
        return record;
    }
    // Asks for the file and not for its text, so a file that exists but could not be read is kept
    // as well.
    if (useSaveFiles && storage.exists(Folder::documents, savedFile)) {
        setDamagedFileAside();
    } else if (!useSaveFiles && text) {
        setDamagedCloudValueAside(*text);
    }
    return std::nullopt;
}

Json SaveData::readDefaults() const {
    const Json everythingOn{{"enableMusic", true}, {"enableSounds", true}, {"enablePromo", true}};
    // A defaults file that holds no JSON object gives way to a record with all three parents'
    // switches on.
    return decodeObject(storage.read(Folder::resources, defaultsFile).value_or("")).value_or(everythingOn);
}

void SaveData::setDamagedFileAside() {
    std::string name = damagedName(1, ".txt");
    for (int n = 2; storage.exists(Folder::documents, name); ++n) {
        name = damagedName(n, ".txt");
    }
    if (storage.rename(savedFile, name)) {
        console.print("The saved record is damaged; it is kept as " + name + ".");
    }
}

void SaveData::setDamagedCloudValueAside(const std::string& text) {
    // Stops at the first key that is free or already holds this very text. Unlike the file, the
    // damaged value is copied, and stays under its old key until the next save.
    for (int n = 1;; ++n) {
        const std::string key = damagedName(n, "");
        const std::optional<std::string> kept = storage.cloudValue(key);
        if (kept == text) {
            return; // a start that ended before its first save has kept it already
        }
        if (!kept) {
            if (storage.setCloudValue(key, text)) {
                console.print("The saved record is damaged; it is kept as " + key + ".");
            }
            return;
        }
    }
}

} // namespace pemberlin
