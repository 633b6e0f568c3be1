// Where a picture on the stage is solid, read from its file: for tests of what covers what.
#pragma once

#include "drive/scene.h"

#include <vector>

namespace pemberlin {

/// Whether a picture on the stage is solid (more opaque than not) at a point of the stage. It may be turned a
/// little, as a bobbing or swaying thing is: its size is found back from the upright box round it.
bool isSolidAt(const Shown& shown, Point at);

/// The share of the solid places of `back` that a picture of `front` covers, tested at points half a unit
/// apart.
double coveredShare(const Shown& back, const std::vector<Shown>& front);

/// What the scene shows in front of `back`.
std::vector<Shown> inFrontOf(const std::vector<Shown>& scene, const Shown& back);

/// The upright box round the solid part of an upright picture; empty when none of it is solid.
Box solidBounds(const Shown& shown);

} // namespace pemberlin
