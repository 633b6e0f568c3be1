/*
 * Turns a fraction of time into a fraction of the way, deriving the out and in-out curves from the
 * in curves by mirroring.
 */
#include "engine/easing.h"

#include <cmath>

namespace pemberlin {
namespace {

using Curve = double (*)(double);

double quad(double t) {
    return t * t;
}

double quart(double t) {
    return quad(quad(t));
}

double expo(double t) {
    return std::exp2(10 * (t - 1));
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

// With `quad`, 0.25 gives 0.125 and 0.75 gives its mirror image, 0.875.
double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double eased(Ease ease, double t) {
    // `expo(0)` is 1/1024, so the ends are answered here to be exact.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::linear: return t;
    case Ease::inQuad: return quad(t);
    case Ease::outQuad: return out(quad, t);
    case Ease::inOutQuad: return inOut(quad, t);
    case Ease::inQuart: return quart(t);
    case Ease::outQuart: return out(quart, t);
    case Ease::inOutQuart: return inOut(quart, t);
    case Ease::inExpo: return expo(t);
    case Ease::outExpo: return out(expo, t);
    case Ease::inOutExpo: return inOut(expo, t);
    }
    return t;
}

} // namespace pemberlin
