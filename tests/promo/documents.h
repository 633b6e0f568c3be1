// Promotion documents for the tests.
#pragma once

#include "core/json.h"

namespace pemberlin {

inline constexpr const char* store = "Google Play";
inline constexpr const char* cacheFile = "zephlySettings.txt";
inline constexpr const char* shippedRatingPage = "https://pemberlin.example/rate/google-play";

inline Json downloadedOption(std::string_view fileName, std::string_view url = "https://spring.example/") {
    return {
        {"fileName", fileName}, {"path", "<zephly>"}, {"width", 100}, {"height", 50}, {"x", 70}, {"y", 40},
        {"promoURL", url}};
}

inline Json imageFile(std::string_view fileName, std::string_view suffix = "@2x") {
    return {{"fileName", fileName}, {"type", "image"}, {"suffix", suffix}};
}

/// A usable document that its rating link tells from others, with `changes` made to the store's section. A
/// null takes a field out.
inline std::string documentRating(std::string_view ratingPage, const Json& changes = Json::object()) {
    Json section{{"links", {{"rateThisAppURL", ratingPage}}},
                 {"files", Json::array()},
                 {"testGroups", Json::object()}};
    section.merge_patch(changes);
    return encode({{store, section}});
}

} // namespace pemberlin
