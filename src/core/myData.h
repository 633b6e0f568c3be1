// What kind of device and edition this is, decided once at start-up.
#pragma once

#include "core/version.h"
#include "engine/platform.h"
#include "engine/time.h"

namespace pemberlin {

struct DeviceFlags {
    DeviceFlags(const Device& device, const BuildSettings& version);

    /// A TV box has no touch screen, and shows no back button.
    bool isTV() const { return isFireTV || isController; }

    /// Whether a key of the remote or the controller means "back".
    bool isBackKey(std::string_view keyName) const {
        return keyName == "back" || keyName == "buttonB" || (isAppleTV && keyName == "menu");
    }

    bool isAppleTV;
    bool isFireTV;     ///< driven by a remote whose keys arrive translated, as `FTVKeyEvent`s
    bool isController; ///< driven by a controller or remote whose keys arrive as plain key events
    bool useSaveFiles; ///< the saved record is a file, not a value of the cloud store
    bool promoEnabled;

    /// How far a stick must be pushed to count as a step, and the pause before it counts again.
    static constexpr double controllerSensitivity = 0.7;
    static constexpr Millis controllerAxisDelay = 300ms;
};

} // namespace pemberlin
