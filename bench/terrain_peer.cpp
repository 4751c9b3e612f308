// The terrain model's triangulation and CGAL's, called on the same points without Python in between.
//
// Each function takes the points as a buffer of doubles, x and y in turn, copies them into its own list, as a
// caller of either library would, triangulates them and gives the number of triangles. The fair peer of the core
// is the one that does the core's whole work: it keeps each vertex's number and gives the list of triples.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "terrain/model/delaunay.hpp"

namespace py = pybind11;

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Triangulation = CGAL::Delaunay_triangulation_2<Kernel>;
using NumberedVertex = CGAL::Triangulation_vertex_base_with_info_2<std::uint32_t, Kernel>;
using NumberedTriangulation =
    CGAL::Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<NumberedVertex>>;

std::span<const double> coordinates(const py::buffer& xy) {
    const py::buffer_info info = xy.request();
    if (info.format != py::format_descriptor<double>::format() || info.size % 2 != 0)
        throw std::invalid_argument("expected x and y as doubles");
    return {static_cast<const double*>(info.ptr), static_cast<std::size_t>(info.size)};
}

template <class P>
std::vector<P> points_of(const py::buffer& xy) {
    const auto all = coordinates(xy);
    std::vector<P> points;
    points.reserve(all.size() / 2);
    for (std::size_t i = 0; i < all.size(); i += 2) points.push_back(P{all[i], all[i + 1]});
    return points;
}

/// Sorts the points, each with its number, along a space-filling curve, inserts them, and lists the triangles by
/// the numbers of their corners.
std::size_t cgal_numbered(const py::buffer& xy) {
    const auto all = coordinates(xy);
    std::vector<std::pair<Kernel::Point_2, std::uint32_t>> points;
    points.reserve(all.size() / 2);
    for (std::size_t i = 0; i < all.size(); i += 2)
        points.emplace_back(Kernel::Point_2{all[i], all[i + 1]}, static_cast<std::uint32_t>(i / 2));
    py::gil_scoped_release unlocked;
    NumberedTriangulation triangulation;
    triangulation.insert(points.begin(), points.end());
    std::vector<std::array<std::uint32_t, 3>> triples;
    triples.reserve(triangulation.number_of_faces());
    for (const auto face : triangulation.finite_face_handles())
        triples.push_back({face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()});
    return triples.size();
}

/// Sorts the points along a space-filling curve first, then inserts them; no numbers, no list.
std::size_t cgal_range(const py::buffer& xy) {
    const auto points = points_of<Kernel::Point_2>(xy);
    py::gil_scoped_release unlocked;
    Triangulation triangulation;
    triangulation.insert(points.begin(), points.end());
    return triangulation.number_of_faces();
}

/// In the given order, each point located from the face of the one before.
std::size_t cgal_in_order(const py::buffer& xy) {
    const auto points = points_of<Kernel::Point_2>(xy);
    py::gil_scoped_release unlocked;
    Triangulation triangulation;
    Triangulation::Face_handle hint;
    for (const auto& point : points) hint = triangulation.insert(point, hint)->face();
    return triangulation.number_of_faces();
}

std::size_t core(const py::buffer& xy) {
    const auto points = points_of<qorv::Point>(xy);
    py::gil_scoped_release unlocked;
    return qorv::terrain::delaunay(points).size();
}

}  // namespace

PYBIND11_MODULE(terrain_peer, module) {
    module.def("cgal_numbered", cgal_numbered, py::arg("xy"));
    module.def("cgal_range", cgal_range, py::arg("xy"));
    module.def("cgal_in_order", cgal_in_order, py::arg("xy"));
    module.def("core", core, py::arg("xy"));
}
