// Delaunay triangulation of plan points, as insertion of the points in their order into one far enclosing
// triangle defines it.
//
// That insertion destroys every triangle whose circumcircle holds the new point, inside or on the line, and
// joins the point to the rim of the cavity. Callers see the order of the result, so it is part of the
// contract: triangles are listed by age, and those of one point in the order of the triangles it destroyed
// and of their sides. Its triangles do not depend on the order: a point on a circle is settled as if the
// later of the points lay inside, and under that rule the triangulation is unique.
//
// Inserted in their own order, the points give the list as they go. Some orders make that slow: along the
// rows of a grid each point remakes a long fan of thin triangles above its row. Once the triangles destroyed
// show that, the remaining points go in by rounds, each in spatial order, and the order of their triangles is
// found from the face that each one's maker destroyed. That search is slow where the faces' circles reach far
// over later points, as along a road's cross-sections; where a trial of the rounds shows it, the points keep
// to their order.
#pragma once

#include <span>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// The indices of each triangle ascend. Triangles at the enclosing corners are dropped, so the mesh may fall
/// short of the convex hull. A repeated point takes the place of its earlier copy. Raises ValueError for a
/// coordinate that is not finite.
std::vector<Triangle> delaunay(std::span<const Point> points);

namespace detail {

/// As `delaunay`, with no more than the first `in_order` points inserted in their own order. The list is the
/// same for every `in_order`.
std::vector<Triangle> delaunay(std::span<const Point> points, Index in_order);

}  // namespace detail

}  // namespace qorv::terrain
