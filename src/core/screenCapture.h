// In the simulator, releasing the key "t" saves a screenshot in the documents folder.
#pragma once

#include "engine/scope.h"

namespace pemberlin {

class ScreenCapture {
public:
    ScreenCapture(Engine& engine, const Platform& platform);

private:
    void capture();
    std::string fileName() const;

    Engine& engine;
    const Platform& platform;
    Scope scope;
};

} // namespace pemberlin
