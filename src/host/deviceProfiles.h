// The devices that the game can run as.
#pragma once

#include "engine/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace pemberlin {

/// Whose keys the keyboard and a game controller stand in for.
enum class Controls { keyboard, fireTVRemote, appleTVRemote, gamePad };

struct DeviceProfile {
    std::string_view name;
    std::string_view model;
    std::string_view platformName;
    std::string_view platformVersion;
    int width; ///< of the landscape screen, in pixels
    int height;
    Device::Insets unsafe{};
    std::string_view appStore{}; ///< the device's store variant; empty: that of the build
    Controls controls = Controls::keyboard;

    Device device(bool isSimulator) const;
    std::string storeVariant(std::string_view ofBuild) const {
        return std::string(appStore.empty() ? ofBuild : appStore);
    }
};

std::vector<std::string> deviceProfileNames();

/// Throws `std::invalid_argument` for a name that is none of `deviceProfileNames`.
const DeviceProfile& deviceProfile(std::string_view name);

} // namespace pemberlin
