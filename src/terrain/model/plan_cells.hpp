// Which points share a position in plan: those whose coordinates round to the same multiples of a tolerance.
#pragma once

#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// The default tolerance; a smaller one acts as this.
inline constexpr double FINEST_CELL = 1e-9;

/// For each point, the first point of its cell, which may be itself. Raises ValueError unless all are finite.
std::vector<Index> first_in_cell(std::span<const Point> points, double tolerance);

}  // namespace qorv::terrain
