// Points, triangles and colours between the callers' lists and the terrain model.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "binding/runtime/python.hpp"
#include "terrain/model/colours.hpp"
#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

/// The caller's own x, y and z, which results hand back unchanged: an integer stays an integer.
using GivenPoint = std::array<py::object, 3>;

/// The first point of each plan position, in the caller's order.
std::vector<GivenPoint> dedup_xyz(py::handle pts, double tolerance);

/// Raises ValueError for a height that is not finite.
std::vector<Point3> read_surface_points(std::span<const GivenPoint> given);

/// The readers below raise IndexError for an index that is negative or beyond the points.
std::vector<Triangle> read_triangles(py::handle tris, std::size_t point_count);

/// These two touch only the points that they name, since callers ask triangle by triangle.
Point read_plan_point(py::handle P3, py::handle index);
Facet read_facet(py::handle P3, py::handle tri);

/// Tuples of three floats.
py::list points_to_python(std::span<const Point3> points);
py::list triangles_to_python(std::span<const Triangle> triangles, std::size_t point_count);
py::list scale_to_python(const ColourScale& scale);

}  // namespace qorv::terrain
