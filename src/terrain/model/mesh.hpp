// The triangulated surface: measured points, and triangles that name them by their positions.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "common/point.hpp"

namespace qorv::terrain {

using Index = std::uint32_t;
inline constexpr Index NO_INDEX = std::numeric_limits<Index>::max();

/// Of either orientation.
using Triangle = std::array<Index, 3>;

/// The lower index first.
using Edge = std::pair<Index, Index>;

/// The corners of one triangle in space.
using Facet = std::array<Point3, 3>;

/// A triangle with less than this as twice its plan area is a line, or a vertical face.
inline constexpr double DEGENERATE = 1e-18;

struct Mesh {
    std::vector<Point3> points;
    std::vector<Triangle> triangles;

    Facet facet(const Triangle& t) const { return {points[t[0]], points[t[1]], points[t[2]]}; }
};

Points plan_of(std::span<const Point3> points);

/// Every edge once, in ascending order.
std::vector<Edge> krawedzie(std::span<const Triangle> triangles);

}  // namespace qorv::terrain
