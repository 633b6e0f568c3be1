// Finds the pictures, sounds and fonts that belong to the running program.
#pragma once

#include <string>

namespace pemberlin {

/// "resources" beside the program, as in a build folder, or else the data folder of the installation that the
/// program is part of. Throws `std::runtime_error` when there is neither.
std::string findResourceFolder();

} // namespace pemberlin
