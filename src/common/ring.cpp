#include "common/ring.hpp"

#include <algorithm>

namespace qorv {

double signed_area(std::span<const Point> ring) {
    double twice = 0.0;
    for (std::size_t i = 2; i < ring.size(); ++i) twice += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return twice / 2.0;
}

double path_length(std::span<const Point> path) {
    double total = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    return total;
}

Point nearest_on_segment(Point p, Point a, Point b) {
    const double squared_length = dot(b - a, b - a);
    if (squared_length == 0.0) return a;
    return between(a, b, std::clamp(dot(p - a, b - a) / squared_length, 0.0, 1.0));
}

}  // namespace qorv
