/*
 * Stores the kept vertices with their chainages in step, and finds a place by binary search over
 * the ascending chainages.
 */
#include "terrain/alignment.hpp"

#include <algorithm>
#include <cstddef>

#include "terrain/coordinates.hpp"

namespace qorv::terrain {

Alignment::Alignment(std::span<const Point> vertices, double tolerance) : tolerance_(tolerance) {
    for (const Point vertex : vertices) {
        require_coordinates(vertex);
        if (!vertices_.empty()) {
            const double segment = distance(vertices_.back(), vertex);
            if (segment <= tolerance) continue;
            chainages_.push_back(length() + segment);
        }
        vertices_.push_back(vertex);
    }
    // Finite vertices can still add up to an infinite length.
    require_coordinate(length());
}

Alignment::Place Alignment::at(double chainage) const {
    const auto is_passed = [&](double at_vertex) { return at_vertex + tolerance_ < chainage; };
    // The first and last vertices stay out of the search, so end always has a segment before it.
    // With chainages 0, 10, 25 and tolerance 0.5, chainage 10.4 stops at 10; t is 1.04 and is cut
    // to 1.
    const auto reached = std::partition_point(chainages_.begin() + 1, chainages_.end() - 1, is_passed);
    const auto end = static_cast<std::size_t>(reached - chainages_.begin());
    const Point from = vertices_[end - 1], to = vertices_[end];
    const double t = (chainage - chainages_[end - 1]) / (chainages_[end] - chainages_[end - 1]);
    return {between(from, to, std::min(t, 1.0)), (to - from) / distance(from, to)};
}

}  // namespace qorv::terrain
