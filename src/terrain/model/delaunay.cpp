#include "terrain/model/delaunay.hpp"

#include <algorithm>
#include <utility>

#include "terrain/coordinates.hpp"
#include "terrain/model/triangulation.hpp"

namespace qorv::terrain {

std::vector<Triangle> delaunay(std::span<const Point> points) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    const auto count = static_cast<Index>(points.size());
    using detail::Triangulation;
    // The rounds are tried first on a part of the points; where the rest turn out otherwise, their listing
    // may still give up, and the build starts again.
    if (auto listed = Triangulation(points, count).triangles_if_quick()) return *std::move(listed);
    return Triangulation(points, count, Triangulation::Order::kept).triangles();
}

std::vector<Triangle> detail::delaunay(std::span<const Point> points, Index in_order) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    return Triangulation(points, in_order).triangles();
}

}  // namespace qorv::terrain
