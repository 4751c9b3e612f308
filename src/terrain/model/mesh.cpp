/*
 * Drops the heights from points, and reduces a list of triangles to its distinct edges in
 * ascending order.
 */
#include "terrain/model/mesh.hpp"

#include <algorithm>

namespace qorv::terrain {

Points plan_of(std::span<const Point3> points) {
    Points plan(points.size());
    std::ranges::transform(points, plan.begin(), &Point3::plan);
    return plan;
}

std::vector<Edge> krawedzie(std::span<const Triangle> triangles) {
    std::vector<Edge> edges;
    edges.reserve(3 * triangles.size());
    for (const auto& [i, j, k] : triangles) {
        // With the smaller index first, a side shared by two triangles gives equal pairs, which
        // sorting brings together.
        edges.insert(edges.end(), {std::minmax(i, j), std::minmax(j, k), std::minmax(k, i)});
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

}  // namespace qorv::terrain
