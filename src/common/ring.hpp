// Measures of segments, paths and rings. A ring may repeat its first point at the end, or not.
#pragma once

#include <span>

#include "common/point.hpp"

namespace qorv {

/// Positive for a counter-clockwise ring. Summed relative to the first vertex, since products of
/// national-grid coordinates would swallow the last digits.
double signed_area(std::span<const Point> ring);

/// The length of the open path through the points.
double path_length(std::span<const Point> path);

Point nearest_on_segment(Point p, Point a, Point b);

inline double distance_to_segment(Point p, Point a, Point b) {
    return distance(p, nearest_on_segment(p, a, b));
}

}  // namespace qorv
