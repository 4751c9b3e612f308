#include "common/ring.hpp"

#include <algorithm>
#include <cmath>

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

namespace {

double twice_signed_area(std::span<const Point> ring, int exponent) {
    const auto relative = [&](std::size_t i) {
        const Point d = ring[i] - ring[0];
        return Point{std::ldexp(d.x, exponent), std::ldexp(d.y, exponent)};
    };
    double twice = 0.0;
    for (std::size_t i = 2; i < ring.size(); ++i) twice += cross(relative(i - 1), relative(i));
    return twice;
}

}  // namespace

double signed_area(std::span<const Point> ring) {
    const double twice = twice_signed_area(ring, 0);
    if (std::isfinite(twice)) return twice / 2.0;

    // The doubled sum overflowed, though its half may not: the same sum over differences scaled by a power of
    // two, which changes no digit, and scaled back once halved. Where a difference itself overflows, or a
    // coordinate is no number, there is nothing to scale.
    double largest = 0.0;
    for (const Point p : ring) {
        const Point d = p - ring[0];
        largest = std::max({largest, std::abs(d.x), std::abs(d.y)});
    }
    if (!std::isfinite(largest)) return twice / 2.0;
    constexpr int room = 480;  // differences below 2^480: a product below 2^961, room for 2^60 of them
    const int exponent = std::min(0, room - (std::ilogb(largest) + 1));
    return std::ldexp(twice_signed_area(ring, exponent) / 2.0, -2 * exponent);
}

double path_length(std::span<const Point> path) {
    double total = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    return total;
}

}  // namespace qorv
