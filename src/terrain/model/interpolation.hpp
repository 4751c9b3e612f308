// The height of the surface at points of the plan.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// The height of a facet's plane at `p`; nothing when `p` lies outside or the facet has no area in plan.
/// Sides and corners are inside, with a margin of a billionth of the triangle.
std::optional<double> bary_interp_z(const Facet& facet, Point p);

/// For each point, the height from the first triangle that accepts it. Fast when points that follow one
/// another lie near one another, as along a path.
std::vector<std::optional<double>> heights_along(const Mesh& mesh, std::span<const Point> points);

}  // namespace qorv::terrain
