// The distance from a segment of a polyline.
#pragma once

#include "common/ring.hpp"

namespace qorv::terrain {

/// A vector, a squared length or a cross product below this has no direction and cannot be divided by.
inline constexpr double VANISHING = 1e-12;

/// The point of the segment that is nearest to `p`. A segment of about a micrometre counts as its start.
inline Point _rzut_na_odcinek(Point p, Point a, Point b) {
    return dot(b - a, b - a) < VANISHING ? a : nearest_on_segment(p, a, b);
}

/// Searches compare squares, and take one root at the end.
inline double squared_gap(Point p, Point a, Point b) {
    const Point gap = p - _rzut_na_odcinek(p, a, b);
    return dot(gap, gap);
}

}  // namespace qorv::terrain
