/*
 * Does the affine arithmetic of the stage: `placing` builds a transform, `*` chains two, and
 * `inverse` leads back the other way.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pemberlin {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Box Box::joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// The far edges are held to at least the near ones: spans 0 to 2 and 5 to 9 give 5 to 5, not 5 to
// 2.
Box Box::shared(const Box& other) const {
    const double sharedLeft = std::max(left, other.left);
    const double sharedTop = std::max(top, other.top);
    return {sharedLeft, sharedTop, std::max(sharedLeft, std::min(right, other.right)),
            std::max(sharedTop, std::min(bottom, other.bottom))};
}

Transform Transform::placing(Point position, double degrees, double xScale, double yScale) {
    if (degrees == 0) {
        return {xScale, 0, 0, yScale, position.x, position.y};
    }
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Box Transform::apply(const Box& box) const {
    // Absolute values keep mirrored sizes from turning negative. A 40 by 10 box turned by 90
    // degrees comes out about 10 by 40.
    const Size size{std::abs(a * box.width()) + std::abs(c * box.height()),
                    std::abs(b * box.width()) + std::abs(d * box.height())};
    return Box::around(apply(box.centre()), size);
}

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    // With all four factors zero, every point lands on `farAway`, and nothing is divided by zero.
    if (determinant == 0) {
        constexpr double farAway = 1e9;
        return {0, 0, 0, 0, farAway, farAway};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // The inner move is itself scaled and turned by the outer transform, so the two moves cannot
    // simply be added.
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace pemberlin
