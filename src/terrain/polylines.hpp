// What the swept paths and the slope ticks share in dividing and searching a polyline.
#pragma once

#include <algorithm>
#include <cstddef>

#include "common/arithmetic.hpp"
#include "common/ring.hpp"

namespace qorv::terrain {

/// A length up to this is no length, and a position within it is the same position.
inline constexpr double LENGTH_TOLERANCE = 1e-9;

/// A vector, a squared length or a cross product below this has no direction and cannot be divided by.
inline constexpr double VANISHING = 1e-12;

/// The most points that one polyline is divided into. A sweep keeps eight tracks of that many, which is
/// about a gigabyte as Python values.
inline constexpr std::size_t MAX_DIVISIONS = 1'000'000;

/// A whole number of steps as a count of at least one. Raises when it is not finite or beyond MAX_DIVISIONS.
inline std::size_t division_count(double steps) {
    return checked_count(static_cast<double>(to_integer(std::max(steps, 1.0))), MAX_DIVISIONS);
}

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
