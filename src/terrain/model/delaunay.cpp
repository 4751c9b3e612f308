#include "terrain/model/delaunay.hpp"

#include <algorithm>

#include "terrain/coordinates.hpp"
#include "terrain/model/triangulation.hpp"

namespace qorv::terrain {

std::vector<Triangle> delaunay(std::span<const Point> points) {
    return detail::delaunay(points, static_cast<Index>(points.size()));
}

std::vector<Triangle> detail::delaunay(std::span<const Point> points, Index in_order) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    return Triangulation(points, in_order).triangles();
}

}  // namespace qorv::terrain
