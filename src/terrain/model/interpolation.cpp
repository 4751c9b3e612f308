#include "terrain/model/interpolation.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace qorv::terrain {
namespace {

constexpr double WEIGHT_TOLERANCE = 1e-9;

constexpr double ENDLESS = std::numeric_limits<double>::infinity();
constexpr Box WHOLE_PLANE{{-ENDLESS, -ENDLESS}, {ENDLESS, ENDLESS}};

/// A box outside which bary_interp_z accepts no point.
Box reach_of(const Facet& facet) {
    // Up to this ratio of squared size to area, rounding moves a weight by about 1e-6, far less than the
    // margin. The weights of a thinner sliver are noise, and it has to be asked about every point.
    constexpr double thinnest = 1e9;
    constexpr double margin_share = 1e-3;

    const Point a = facet[0].plan(), b = facet[1].plan(), c = facet[2].plan();
    Box box{a, a};
    box.include(b);
    box.include(c);
    const double size = box.width() + box.height();
    if (size * size >= thinnest * std::abs(cross(a - c, b - c))) return WHOLE_PLANE;
    return box.widened(size * margin_share);
}

/// Boxes around runs of consecutive points, as a complete binary tree: node i has the children 2i and 2i + 1.
class RunTree {
public:
    /// There is at least one point.
    explicit RunTree(std::span<const Point> points)
        : point_count_(points.size()),
          first_leaf_(std::bit_ceil(points.size() / RUN + 1)),
          boxes_(2 * first_leaf_) {
        for (std::size_t run = 0; run < first_leaf_; ++run) {
            const auto rest = points.subspan(std::min(run * RUN, points.size() - 1));
            boxes_[first_leaf_ + run] = *bounds(rest.first(std::min(RUN, rest.size())));
        }
        for (std::size_t node = first_leaf_ - 1; node >= ROOT; --node) {
            boxes_[node] = boxes_[2 * node];
            boxes_[node].include(boxes_[2 * node + 1]);
        }
    }

    /// Calls `visit` with the position of every point in the box, and of some near it.
    template <class Visit>
    void search(const Box& box, const Visit& visit, std::size_t node = ROOT) const {
        if (!boxes_[node].overlaps(box)) return;
        if (node < first_leaf_) {
            search(box, visit, 2 * node);
            search(box, visit, 2 * node + 1);
            return;
        }
        const std::size_t first = (node - first_leaf_) * RUN;
        for (std::size_t i = first; i < std::min(first + RUN, point_count_); ++i) visit(i);
    }

private:
    static constexpr std::size_t ROOT = 1;
    static constexpr std::size_t RUN = 8;

    std::size_t point_count_;
    std::size_t first_leaf_;
    std::vector<Box> boxes_;
};

}  // namespace

std::optional<double> bary_interp_z(const Facet& facet, Point p) {
    const auto& [a, b, c] = facet;
    const Point to_a = a.plan() - c.plan(), to_b = b.plan() - c.plan(), to_p = p - c.plan();
    const double det = cross(to_a, to_b);
    if (std::abs(det) < DEGENERATE) return std::nullopt;
    const double l1 = cross(to_p, to_b) / det;
    const double l2 = cross(to_a, to_p) / det;
    const double l3 = 1.0 - l1 - l2;
    const bool inside = l1 >= -WEIGHT_TOLERANCE && l2 >= -WEIGHT_TOLERANCE && l3 >= -WEIGHT_TOLERANCE;
    if (!inside) return std::nullopt;
    return l1 * a.z + l2 * b.z + l3 * c.z;
}

// The points are indexed, not the triangles: each triangle in its turn then serves the points that are still
// without a height, which keeps the order of the list and needs no memory for the mesh.
std::vector<std::optional<double>> heights_along(const Mesh& mesh, std::span<const Point> points) {
    std::vector<std::optional<double>> heights(points.size());
    if (points.empty()) return heights;
    const RunTree tree(points);
    for (const Triangle& triangle : mesh.triangles) {
        const Facet facet = mesh.facet(triangle);
        tree.search(reach_of(facet), [&](std::size_t i) {
            if (!heights[i]) heights[i] = bary_interp_z(facet, points[i]);
        });
    }
    return heights;
}

}  // namespace qorv::terrain
