// The two questions that a triangulation asks, answered exactly for any finite coordinates.
//
// Each is the sign of a determinant. Floating point settles it when the value stands clear of its own
// rounding error, as it nearly always does; otherwise the determinant is evaluated again without rounding.
#pragma once

#include "common/point.hpp"

namespace qorv::terrain {

/// 1 when `a`, `b`, `c` turn counter-clockwise, -1 when clockwise, 0 when they lie on one line.
int orientation(Point a, Point b, Point c);

/// 1 when `p` lies inside the circle through the counter-clockwise `a`, `b`, `c`, -1 outside, 0 on it.
int in_circle(Point a, Point b, Point c, Point p);

}  // namespace qorv::terrain
