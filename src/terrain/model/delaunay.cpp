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
    // may still give up, and the build starts again in order. The first points judged both, and the rest may
    // not be like them: profiles whose points share their northings, with missing points written as 0 0
    // among them, destroy a few faces a point along the first and ten thousand along the next, where the
    // listing takes some thousand steps. Where the order destroys as many faces a point as the listing was
    // allowed steps, the rounds go on from there.
    Triangulation first(points, count);
    const std::uint64_t allowed = first.steps_allowed();
    if (auto listed = std::move(first).triangles_if_quick()) return *std::move(listed);
    return Triangulation(points, count, Triangulation::Order::watched, allowed).triangles();
}

std::vector<Triangle> detail::delaunay(std::span<const Point> points, Index in_order) {
    if (points.size() < 3) return {};
    std::ranges::for_each(points, require_coordinates);
    return Triangulation(points, in_order).triangles();
}

}  // namespace qorv::terrain
