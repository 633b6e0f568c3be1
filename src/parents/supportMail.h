// The mail that a parent sends to support: room for a message, above the facts about the device.
#pragma once

#include "core/version.h"
#include "engine/platform.h"

namespace pemberlin {

Mail supportMail(const Device& device, const BuildSettings& version);

} // namespace pemberlin
