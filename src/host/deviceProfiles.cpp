/*
 * Keeps a fixed table of devices and finds them by exact name. The table lasts as long as the
 * program, so the references handed out, and the text they view, stay valid.
 */
#include "host/deviceProfiles.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pemberlin {
namespace {

// Fields left out at the end of a row take the defaults of `DeviceProfile`: no insets, the build's
// own store and the keyboard.
constexpr auto profiles = std::to_array<DeviceProfile>({
    {"desktop", "Desktop", "Linux", "6.1", 1280, 720},
    {"tablet", "iPad", "iPhone OS", "12.5", 1024, 768},
    {"phone960", "iPhone", "iPhone OS", "9.3", 960, 640},
    {"androidTablet", "Tablet 10", "Android", "13", 2048, 1536},
    {"laptop", "Laptop", "Linux", "6.1", 2256, 1504},
    {"phone", "Phone", "Android", "13", 2340, 1080, {.left = 96}},
    {"firetv", "AFTMM", "Android", "7.1", 1920, 1080, {}, "Amazon", Controls::fireTVRemote},
    {"appletv", "Apple TV", "tvOS", "12.4", 1920, 1080, {}, "Apple", Controls::appleTVRemote},
    {"ouya", "OUYA Console", "Android", "4.1", 1920, 1080, {}, "Ouya", Controls::gamePad},
});

} // namespace

Device DeviceProfile::device(bool isSimulator) const {
    // The table describes a landscape screen, but `Device` gets the sides swapped: "desktop", 1280
    // by 720, becomes a `pixelWidth` of 720 and a `pixelHeight` of 1280.
    return {.model = std::string(model),
            .platformName = std::string(platformName),
            .platformVersion = std::string(platformVersion),
            .pixelWidth = height,
            .pixelHeight = width,
            .unsafe = unsafe,
            .isSimulator = isSimulator};
}

std::vector<std::string> deviceProfileNames() {
    std::vector<std::string> names;
    names.reserve(profiles.size());
    for (const DeviceProfile& profile : profiles) {
        names.emplace_back(profile.name);
    }
    return names;
}

const DeviceProfile& deviceProfile(std::string_view name) {
    const auto* const found = std::ranges::find(profiles, name, &DeviceProfile::name);
    if (found == profiles.end()) {
        throw std::invalid_argument("there is no device named " + std::string(name));
    }
    return *found;
}

} // namespace pemberlin
