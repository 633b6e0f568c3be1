/*
 * Builds the JSON of a saved record from a few settings, and reads back what a running game has
 * stored.
 */
#include "player/records.h"

#include "core/json.h"
#include "core/myData.h"
#include "core/saveData.h"
#include "rewards/giftOptions.h"
#include "rewards/starMeter.h"

#include <algorithm>

namespace pemberlin {

Record::operator std::string() const {
    Json json{{"enableMusic", true}, {"enableSounds", true}, {"enablePromo", true}};
    for (std::size_t game = 0; game < gameCount; ++game) {
        // With `stages` of two entries, the first two games take theirs and the rest fall back to
        // `stage`.
        json["gameProgress"].push_back(
            {{"progress", game < stages.size() ? stages[game] : static_cast<int>(stage)}});
        json["gameMeterProgress"].push_back(stars * meterGoal / meterGoalPiecesAt(stage));
    }
    for (const GiftOption& toy : giftOptions()) {
        json["gifts"][std::string(toy.id)]["unlocked"] = hasAllToys || std::ranges::count(toys, toy.id) > 0;
    }
    for (const std::string& name : switchedOff) {
        // "shark1" switches off that one alone; "shark" switches off "shark1", "shark2" and
        // "shark3".
        if (std::isdigit(name.back()) != 0) {
            json[name] = false;
        } else {
            json[name + "1"] = json[name + "2"] = json[name + "3"] = false;
        }
    }
    // Comes last, so that a field in `more` wins over one set above.
    json.update(Json::parse(more));
    return json.dump();
}

SavedData savedRecord(const Harness& game) {
    const Platform& platform = game.platform();
    // A fresh reader loads from the game's storage, so only what was really written shows up.
    SaveData reader(platform.storage, DeviceFlags(platform.device, game.settings()).useSaveFiles,
                    Console(platform));
    reader.load();
    return reader.savedData;
}

int toysEarned(const SavedData& record) {
    return static_cast<int>(std::ranges::count_if(
        giftOptions(), [&](const GiftOption& toy) { return record.hasEarned(toy.id); }));
}

} // namespace pemberlin
