// The promotion document: one section for each store. It comes from a server, so nothing in it is trusted.
#pragma once

#include "engine/geometry.h"
#include "engine/random.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pemberlin {

struct PromoLinks {
    std::string rateThisAppURL;
    std::string privacyPolicy; ///< empty when the document names none
};

/// A candidate for the title card's promotion button.
struct PromoOption {
    /// As a `path`: the picture was downloaded. Any other path is a prefix within the resource folder.
    static constexpr std::string_view downloaded = "<zephly>";

    /// Where the picture may lie, in the terms of `offset`: the top left corner of the title card, above its
    /// logo and Play, and clear of the For Parents button. A picture anywhere else would take the touches
    /// that the title card is for.
    static constexpr Box band{0, 0, 192, 80};

    std::string fileName{};
    std::string path{};
    Size size{};
    /// Of the picture's centre from the safe area's left edge, and from its top on a tablet or from the
    /// screen's top elsewhere.
    Point offset{};
    std::string promoURL{};
    std::string trackingID{};
    double weighting = 0; ///< its relative chance; 0 when the document gives none
};

/// A file to keep in the documents folder.
struct PromoFile {
    std::string fileName;
    std::string type;
    std::string suffix;

    bool isImage() const { return type == "image"; }

    /// Listed as an image, or named as a picture: a title option may show it whatever its type says.
    bool isPicture() const;

    /// An image is made for screens of one image suffix; other files are for all.
    bool isFor(std::string_view imageSuffix) const { return !isImage() || suffix == imageSuffix; }
};

/// One store's section.
struct PromoSettings {
    PromoLinks links;
    std::vector<PromoOption> mainmenuPromo;
    std::vector<PromoFile> files;
};

/// Nothing when the document is unusable: the store's section lacks its files, its rating link or its test
/// groups, lists a file under a name that is not the server's to give, or has a title option that cannot be
/// shown as it says: one that is malformed, whose picture lies elsewhere than it may, or that would reach
/// out of the band the title card gives it.
std::optional<PromoSettings> settingsOf(const nlohmann::json& document, std::string_view store);

/// Gives each test group that asks for it, by the value -1, a number from 0 up to 1. The document must be
/// usable.
void drawTestGroups(nlohmann::json& document, std::string_view store, Random& random);

/// The option on which a draw from 0 up to 1 falls; null when there is none. An option without a weighting
/// above 0 weighs 1/n.
const PromoOption* optionAt(std::span<const PromoOption> options, double draw);

} // namespace pemberlin
