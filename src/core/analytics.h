// The hook that marks user actions. Nothing is collected: it is off in every build.
#pragma once

#include <string_view>

namespace pemberlin {

inline void logAnalyticEvent([[maybe_unused]] std::string_view name) {}

} // namespace pemberlin
