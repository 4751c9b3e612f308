// The two questions that a triangulation asks, answered exactly for any finite coordinates.
//
// Each is the sign of a determinant. Floating point settles it when the value stands clear of its own
// rounding error, as it nearly always does; otherwise the determinant is evaluated again without rounding.
#pragma once

#include <cstdint>

#include "common/point.hpp"

namespace qorv::terrain {

/// 1 when `a`, `b`, `c` turn counter-clockwise, -1 when clockwise, 0 when they lie on one line.
int orientation(Point a, Point b, Point c);

/// 1 when `p` lies inside the circle through the counter-clockwise `a`, `b`, `c`, -1 outside, 0 on it.
int in_circle(Point a, Point b, Point c, Point p);

/// The determinant whose sign `in_circle` gives, of the corners less the point, in plain floating point:
/// quick, and right wherever it stands clear of its rounding, but near zero no more than a guess.
constexpr double rounded_in_circle(Point u, Point v, Point w) {
    return dot(u, u) * cross(v, w) + dot(v, v) * cross(w, u) + dot(w, w) * cross(u, v);
}

/// A point and its age; no two points of one set share an age.
struct AgedPoint {
    Point at;
    std::uint64_t age;
};

/// As `in_circle`, with a point on the circle settled as if each point's lift onto the paraboloid were
/// lowered by an infinitesimal that grows with its age, so fast that the latest outweighs all older ones. The
/// four lifts then lie on no common plane unless the points lie on one line, so the sign is 1 or -1 for any
/// triangle. The triangulation under this rule is unique, and so the same whatever order the points are
/// inserted in.
int in_circle_by_age(AgedPoint a, AgedPoint b, AgedPoint c, AgedPoint p);

/// How many signs this thread has left to the evaluation without rounding, so far: each costs as much as
/// some tens that the filter settles.
std::uint64_t signs_settled_exactly();

}  // namespace qorv::terrain
