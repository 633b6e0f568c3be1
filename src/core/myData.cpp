/*
 * Derives the start-up flags from the device's model and the build's store and bundle.
 */
#include "core/myData.h"

namespace pemberlin {

// isController reads isAppleTV and isFireTV, so both must stay declared before it.
DeviceFlags::DeviceFlags(const Device& device, const BuildSettings& version)
    : isAppleTV(device.model == "Apple TV"),
      isFireTV((version.appStore == "Amazon" && device.model.starts_with("AFT")) ||
               device.model == "Nexus Player"),
      isController(!isFireTV && (isAppleTV || version.appStore == "Ouya")), useSaveFiles(!isAppleTV),
      promoEnabled(isAppleTV || version.bundleID != version.subscriptionBundleID) {}

} // namespace pemberlin
