// The curves along which a tween can move.
#pragma once

namespace pemberlin {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inQuart,
    outQuart,
    inOutQuart,
    inExpo,
    outExpo,
    inOutExpo,
};

/// How much of the way is covered after the fraction `t` of the time: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

} // namespace pemberlin
