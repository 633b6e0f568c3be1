// A mail for the user's mail program, as the link that opens it.
#pragma once

#include "engine/platform.h"

namespace pemberlin {

/// A `mailto:` link with the subject and the body, whose lines end as mail's do.
std::string mailtoLink(const Mail& mail);

} // namespace pemberlin
