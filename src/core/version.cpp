/*
 * Gathers the macros fixed at compile time into a new `BuildSettings` on each call, so a caller
 * owns its copy.
 */
#include "core/version.h"

#include "buildOptions.h"

namespace pemberlin {

BuildSettings builtInSettings() {
    // Designated initialisers must keep the order in which the struct declares its members.
    return {
        .appVersion = PEMBERLIN_VERSION,
        .appStore = PEMBERLIN_APP_STORE,
        .bundleID = PEMBERLIN_BUNDLE_ID,
        .subscriptionBundleID = PEMBERLIN_SUBSCRIPTION_BUNDLE_ID,
        .zephlyID = PEMBERLIN_PROMO_ID,
        .flurryID = PEMBERLIN_FLURRY_ID,
        .promoHost = PEMBERLIN_PROMO_HOST,
        .supportAddress = PEMBERLIN_SUPPORT_ADDRESS,
        .privacyAddress = PEMBERLIN_PRIVACY_ADDRESS,
    };
}

} // namespace pemberlin
