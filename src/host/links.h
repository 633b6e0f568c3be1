// The links that may leave the game.
#pragma once

#include "engine/platform.h"

namespace pemberlin {

/// Links come from a server, and the desktop would open anything: a local file, or another program's scheme.
bool isWebOrStoreLink(std::string_view url);

std::string mailtoLink(const Mail& mail);

} // namespace pemberlin
