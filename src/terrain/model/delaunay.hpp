// Delaunay triangulation of plan points, as insertion of the points in their order into one far enclosing
// triangle defines it.
//
// That insertion destroys every triangle whose circumcircle holds the new point, inside or on the line, and
// joins the point to the rim of the cavity. Its triangles do not depend on the order: a point on a circle is
// settled as if the later of the points lay inside, and under that rule the triangulation is unique. So they
// are built here in spatial order. Callers see the order of the list, which is part of the contract:
// triangles are listed by age, and those of one point in the order of the triangles it destroyed and of their
// sides. That order is a function of the points too, and is found from the finished mesh.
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
