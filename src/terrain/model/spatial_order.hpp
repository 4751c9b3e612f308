// Points ranked so that those near one another in plan mostly have nearby ranks.
//
// A mesh that is built in the order of the survey jumps about the site. Stored by rank, what one step touches
// lies together in memory, and each step knows where to start looking.
#pragma once

#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

struct Placement {
    Index rank;
    Index neighbour;  ///< the rank of an earlier point nearby; the first point has its own
};

/// For each point in turn. Takes O(n log n) however the points are spread: along a road, in clusters, or with
/// one stray far away.
std::vector<Placement> spatial_order(std::span<const Point> points);

/// Of points so placed, the first `count` in the same order, their ranks closed up: as good an order as their
/// own, found in one pass.
std::vector<Placement> first_placed(std::span<const Placement> placements, Index count);

}  // namespace qorv::terrain
