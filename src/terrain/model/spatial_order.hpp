// Points ranked so that those near one another in plan mostly have nearby ranks.
//
// A mesh that is built in the order of the survey jumps about the site. Stored by rank, what one step touches
// lies together in memory, and each step starts near where the last one ended.
#pragma once

#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// A group this small is near enough as a whole: the ranks are made by halving the points across the longer
/// side of their box again and again, down to groups of at most this many.
inline constexpr Index SMALL_GROUP = 8;

/// The rank of each point in turn. Takes O(n log n) however the points are spread: along a road, in clusters,
/// or with one stray far away.
std::vector<Index> spatial_order(std::span<const Point> points);

}  // namespace qorv::terrain
