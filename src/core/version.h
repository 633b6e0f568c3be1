// The build settings. Each is a CMake option: see cmake/settings.cmake.
#pragma once

#include <string>
#include <string_view>

namespace pemberlin {

inline constexpr std::string_view appName = "Pemberlin";

struct BuildSettings {
    std::string appVersion;
    std::string appStore; ///< the store variant: "Google Play", "Amazon", "Apple" or "Ouya"
    std::string bundleID;
    std::string subscriptionBundleID; ///< a build with this `bundleID` is for a children's subscription store
    std::string zephlyID;             ///< the app's id on the promotion server
    std::string flurryID;             ///< an analytics key; no build starts analytics
    std::string promoHost;            ///< "https://host", without a closing slash
    std::string supportAddress;
    std::string privacyAddress; ///< as shown to parents, without "https://"
};

/// The settings that this program was built with.
BuildSettings builtInSettings();

} // namespace pemberlin
