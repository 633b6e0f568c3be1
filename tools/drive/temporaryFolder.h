// A new empty folder that is removed again with all in it.
#pragma once

#include <string>

namespace pemberlin {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return location; }

private:
    std::string location;
};

} // namespace pemberlin
