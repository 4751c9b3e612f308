// Where to start looking for a point's place in a mesh that is built in the order of the points.
#pragma once

#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// For each point an earlier one that lies near it, though not always the nearest; 0 for the first point.
/// Takes O(n log n) however the points are spread: along a road, in clusters, or with one stray far away.
std::vector<Index> earlier_neighbours(std::span<const Point> points);

}  // namespace qorv::terrain
