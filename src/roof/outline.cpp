/*
 * Measures an outline and answers where a point lies in relation to it. The outline is a ring
 * without a repeated end point, so the edges, the corners and the measures built on them wrap
 * round from the last point to the first.
 */
#include "roof/outline.hpp"

#include <algorithm>
#include <numeric>

#include "common/arithmetic.hpp"
#include "common/errors.hpp"
#include "common/ring.hpp"

namespace qorv::roof {

Lines ring_edges(std::span<const Point> ring) {
    Lines edges;
    for (std::size_t i = 0; i < ring.size(); ++i) edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
    return edges;
}

Lines Outline::edges() const { return ring_edges(points); }

std::vector<Corner> Outline::corners() const {
    std::vector<Corner> corners;
    const std::size_t n = size();
    // Adding n before taking 1 keeps the unsigned index from wrapping below zero: with 4 points,
    // the one before point 0 is (0 + 4 - 1) % 4 = 3.
    for (std::size_t i = 0; i < n; ++i)
        corners.push_back({points[(i + n - 1) % n], points[i], points[(i + 1) % n]});
    return corners;
}

Point heading(const Line& line) {
    const Point along = line.to - line.from;
    return {divide(along.x, length(along)), divide(along.y, length(along))};
}

double _pole_rzutu(const Outline& outline) { return std::abs(signed_area(outline.points)); }

Point _centroid(const Outline& outline) {
    const Point sum = std::accumulate(outline.points.begin(), outline.points.end(), Point{});
    const auto n = static_cast<double>(outline.size());
    return {divide(sum.x, n), divide(sum.y, n)};
}

// Counts the edges that a ray from `p` to the right crosses; an odd count means inside. In a
// square from 0 to 4, the point (1, 2) meets only the side at x = 4.
bool _pip(const Outline& outline, Point p) {
    bool inside = false;
    for (const auto& [a, b] : outline.edges()) {
        // Comparing with > on both ends counts a shared vertex once and skips level edges, which
        // would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside;
}

Line _najblizsza_krawedz(const Outline& outline, Point p) {
    // `std::ranges::min` must not be given an empty range.
    if (outline.points.empty()) throw ValueError("pusty obrys");
    return std::ranges::min(outline.edges(), {},
                            [&](const Line& edge) { return distance_to_segment(p, edge.from, edge.to); });
}

Point nearest_on_outline(const Outline& outline, Point p) {
    const Line edge = _najblizsza_krawedz(outline, p);
    return nearest_on_segment(p, edge.from, edge.to);
}

}  // namespace qorv::roof
