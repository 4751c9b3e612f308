// Delaunay triangulation by inserting the points, in their order, into one far enclosing triangle.
//
// A new point destroys every triangle whose circumcircle holds it, inside or on the line, and is joined to
// the rim of the cavity. Callers see the order of the result, so it is part of the contract: triangles are
// listed by age, and those of one point are made in the order of the destroyed triangles and their sides.
// That is the list which a scan of all triangles for each point would give; here only the cavity is visited.
#pragma once

#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// The indices of each triangle ascend. Triangles at the enclosing corners are dropped, so the mesh may fall
/// short of the convex hull. A repeated point takes the place of its earlier copy. Raises ValueError for a
/// coordinate that is not finite.
std::vector<Triangle> delaunay(std::span<const Point> points);

}  // namespace qorv::terrain
