// Segments, paths and rings. A ring may repeat its first point at the end, or not.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "common/point.hpp"

namespace qorv {

/// Evenly spaced on a circle, counter-clockwise from the point to the right of the centre.
Points regular_polygon(Point centre, double radius, std::size_t corners);

/// The points, which must be some, with the first once more at the end.
Points closed_ring(Points points);

/// Positive for a counter-clockwise ring. Summed relative to the first vertex, since products of
/// national-grid coordinates would swallow the last digits.
double signed_area(std::span<const Point> ring);

/// The length of the open path through the points.
double path_length(std::span<const Point> path);

/// Inline, as the inner loop of exhaustive searches.
inline Point nearest_on_segment(Point p, Point a, Point b) {
    const double squared_length = dot(b - a, b - a);
    if (squared_length == 0.0) return a;
    return between(a, b, std::clamp(dot(p - a, b - a) / squared_length, 0.0, 1.0));
}

inline double distance_to_segment(Point p, Point a, Point b) {
    return distance(p, nearest_on_segment(p, a, b));
}

}  // namespace qorv
