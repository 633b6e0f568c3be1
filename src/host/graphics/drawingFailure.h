// What drawing does when the graphics driver cannot do what the renderer needs.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace pemberlin {

/// Throws `std::runtime_error` for the host to catch. A host built without exceptions, which checked what
/// the driver offers before the game started, can only print the reason and end.
[[noreturn]] inline void failToDraw(const char* reason) {
#if defined(__cpp_exceptions)
    throw std::runtime_error(reason);
#else
    std::fputs(reason, stderr);
    std::abort();
#endif
}

} // namespace pemberlin
