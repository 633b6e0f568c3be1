/*
 * Turns the promotion server's JSON into checked settings, and picks one promotion by weight.
 * Settings are read for one store and are accepted whole or not at all. Drawing the test groups
 * changes the document in place, and choosing an option works on the list already read.
 */
#include "promo/promoDocument.h"

#include "core/json.h"
#include "promo/fileNames.h"

namespace pemberlin {
namespace {

std::string textOf(const Json& object, std::string_view key) {
    const Json& value = fieldOf(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

// A missing field or one of another type counts as 0. As a width or height that fails the option
// later; as a weighting it means an even share.
double numberOf(const Json& object, std::string_view key) {
    const Json& value = fieldOf(object, key);
    return value.is_number() ? value.get<double>() : 0;
}

PromoOption optionOf(const Json& entry) {
    return {
        .fileName = textOf(entry, "fileName"),
        .path = textOf(entry, "path"),
        .size = {numberOf(entry, "width"), numberOf(entry, "height")},
        .offset = {numberOf(entry, "x"), numberOf(entry, "y")},
        .promoURL = textOf(entry, "promoURL"),
        .trackingID = textOf(entry, "trackingID"),
        .weighting = numberOf(entry, "weighting"),
    };
}

// The picture must lie wholly within the band, edges included. A downloaded one needs a name that
// is allowed for downloads; for others the path and name are joined as they are, so the path must
// bring its own closing slash.
bool canBeShown(const PromoOption& option) {
    const Box drawn = Box::around(option.offset, option.size);
    const Box& band = PromoOption::band;
    // Written so that a NaN fails it.
    const bool fits = option.size.width > 0 && option.size.height > 0 && drawn.left >= band.left &&
                      drawn.top >= band.top && drawn.right <= band.right && drawn.bottom <= band.bottom;
    if (option.path == PromoOption::downloaded) {
        return fits && isDownloadName(option.fileName);
    }
    return fits && isPlainFileName(option.fileName) && staysInFolder(option.path + option.fileName);
}

} // namespace

// Either sign is enough: the file's type, or the ending of its name.
bool PromoFile::isPicture() const {
    return isImage() || isPictureName(fileName);
}

std::optional<PromoSettings> settingsOf(const Json& document, std::string_view store) {
    const Json& section = fieldOf(document, store);
    const Json& files = fieldOf(section, "files");
    const Json& links = fieldOf(section, "links");
    // These three parts are required, while the privacy link and the promotions may be missing.
    if (!files.is_array() || !fieldOf(links, "rateThisAppURL").is_string() ||
        !fieldOf(section, "testGroups").is_object()) {
        return std::nullopt;
    }

    PromoSettings settings;
    settings.links = {textOf(links, "rateThisAppURL"), textOf(links, "privacyPolicy")};
    for (const Json& entry : files) {
        settings.files.push_back({textOf(entry, "fileName"), textOf(entry, "type"), textOf(entry, "suffix")});
        // One bad name rejects the whole document, as does one unfit option below.
        if (!isDownloadName(settings.files.back().fileName)) {
            return std::nullopt;
        }
    }
    if (const Json& options = fieldOf(section, "mainmenuPromo"); options.is_array()) {
        for (const Json& entry : options) {
            settings.mainmenuPromo.push_back(optionOf(entry));
            if (!canBeShown(settings.mainmenuPromo.back())) {
                return std::nullopt;
            }
        }
    }
    return settings;
}

// Expects a document that settingsOf() has accepted, since at() needs the keys to exist. Only
// groups at -1 get a draw; other values stay.
void drawTestGroups(Json& document, std::string_view store, Random& random) {
    for (Json& group : document.at(store).at("testGroups")) {
        if (group.is_number() && group.get<double>() == -1) {
            group = random.real();
        }
    }
}

const PromoOption* optionAt(std::span<const PromoOption> options, double draw) {
    const auto weightOf = [&options](const PromoOption& option) {
        return option.weighting > 0 ? option.weighting : 1.0 / static_cast<double>(options.size());
    };
    double total = 0;
    for (const PromoOption& option : options) {
        total += weightOf(option);
    }
    double reached = 0;
    for (const PromoOption& option : options) {
        reached += weightOf(option) / total;
        if (draw < reached) {
            return &option;
        }
    }
    // Rounding can leave the shares a hair short of 1.
    return options.empty() ? nullptr : &options.back();
}

} // namespace pemberlin
