#include "common/ring.hpp"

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

}  // namespace qorv
