// Points, boxes, colours and the affine transforms of the stage. y grows downwards.
#pragma once

namespace pemberlin {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);

struct Size {
    double width = 0;
    double height = 0;
};

/// An upright box.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    /// Boxes that only touch do not overlap.
    constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    /// The smallest box that holds both.
    Box joined(const Box& other) const;

    /// The part that lies in both; boxes that do not overlap give an empty one.
    Box shared(const Box& other) const;
};

/// Red, green and blue from 0 to 1; white unless given.
struct Colour {
    double r = 1;
    double g = 1;
    double b = 1;

    static constexpr Colour grey(double level) { return {level, level, level}; }
    static constexpr Colour from255(double r, double g, double b) { return {r / 255, g / 255, b / 255}; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, double degrees, double xScale, double yScale);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box round the transformed box.
    Box apply(const Box& box) const;

    /// A transform that flattens the plane has no inverse; its "inverse" sends every point far off the stage.
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

} // namespace pemberlin
