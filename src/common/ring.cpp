#include "common/ring.hpp"

#include "common/arithmetic.hpp"

namespace qorv {

Points regular_polygon(Point centre, double radius, std::size_t corners) {
    Points ring(corners);
    for (std::size_t i = 0; i < corners; ++i)
        ring[i] =
            centre + radius * direction(2.0 * pi * static_cast<double>(i) / static_cast<double>(corners));
    return ring;
}

Points closed_ring(Points points) {
    points.push_back(points.front());
    return points;
}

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

}  // namespace qorv
