// Debug text for developers: printed in the simulator, dropped on a device.
#pragma once

#include "engine/platform.h"

namespace pemberlin {

class Console {
public:
    explicit Console(const Platform& platform) : system(platform.system), isOn(platform.device.isSimulator) {}

    void print(std::string_view line) const {
        if (isOn) {
            system.print(line);
        }
    }

private:
    System& system;
    bool isOn;
};

} // namespace pemberlin
