#include "terrain/model/conversions.hpp"

#include <utility>

#include "binding/runtime/sequences.hpp"
#include "common/errors.hpp"
#include "common/prefetch.hpp"
#include "terrain/coordinates.hpp"
#include "terrain/model/plan_cells.hpp"

namespace qorv::terrain {
namespace {

Index read_index(py::handle value, std::size_t point_count) {
    const py::ssize_t index = PyNumber_AsSsize_t(value.ptr(), PyExc_IndexError);
    if (index == -1 && PyErr_Occurred()) throw py::error_already_set();
    if (index < 0 || std::cmp_greater_equal(index, point_count)) throw IndexError();
    return static_cast<Index>(index);
}

/// The list checks its own upper bound.
py::object point_at(py::handle P3, py::handle index) {
    return runtime::item(P3, read_index(index, NO_INDEX));
}

}  // namespace

std::vector<GivenPoint> dedup_xyz(py::handle pts, double tolerance) {
    std::vector<GivenPoint> given = runtime::read_each(pts, runtime::unpack<3>);
    Points plan;
    plan.reserve(given.size());
    for (const auto& [x, y, z] : given) plan.push_back({runtime::real(x), runtime::real(y)});

    const std::vector<Index> first = first_in_cell(plan, tolerance);
    std::vector<GivenPoint> distinct;
    distinct.reserve(given.size());
    for (Index i = 0; i < given.size(); ++i) {
        if (first[i] == i) distinct.push_back(std::move(given[i]));
    }
    return distinct;
}

std::vector<Point3> read_surface_points(std::span<const GivenPoint> given) {
    std::vector<Point3> points;
    points.reserve(given.size());
    for (const auto& [x, y, z] : given) {
        points.push_back({runtime::real(x), runtime::real(y), runtime::real(z)});
        require_coordinate(points.back().z);
    }
    return points;
}

std::vector<Triangle> read_triangles(py::handle tris, std::size_t point_count) {
    return runtime::read_each(tris, [point_count](py::handle tri) {
        const auto [i, j, k] = runtime::unpack<3>(tri);
        return Triangle{read_index(i, point_count), read_index(j, point_count), read_index(k, point_count)};
    });
}

Point read_plan_point(py::handle P3, py::handle index) { return runtime::plan_point(point_at(P3, index)); }

Facet read_facet(py::handle P3, py::handle tri) {
    const auto corner = [P3](py::handle index) {
        const py::object point = point_at(P3, index);
        return at_height(runtime::plan_point(point), runtime::real(runtime::item(point, 2)));
    };
    const auto [i, j, k] = runtime::unpack<3>(tri);
    return {corner(i), corner(j), corner(k)};
}

py::list points_to_python(std::span<const Point3> points) {
    py::list list(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        py::tuple tuple(3);
        // Tuples of floats alone can hold no cycle: the collector need not search millions of them.
        PyObject_GC_UnTrack(tuple.ptr());
        for (std::size_t k = 0; const double value : {points[i].x, points[i].y, points[i].z}) {
            PyTuple_SET_ITEM(tuple.ptr(), k++, py::float_(value).release().ptr());
        }
        PyList_SET_ITEM(list.ptr(), i, tuple.release().ptr());
    }
    return list;
}

py::list triangles_to_python(std::span<const Triangle> triangles, std::size_t point_count) {
    // One integer for each point and not for each corner, of which there are six times as many.
    std::vector<py::int_> numbers;
    numbers.reserve(point_count);
    for (std::size_t i = 0; i < point_count; ++i) numbers.emplace_back(i);

    // Millions of tuples: the collector need not search them for cycles, and they are filled in a pass of
    // their own, in which the scattered reads of the integers overlap.
    const py::list list = runtime::list_of(triangles, [](const Triangle& triangle) {
        py::tuple empty(triangle.size());
        PyObject_GC_UnTrack(empty.ptr());
        return empty;
    });
    // The corners of neighbouring triangles in the list lie anywhere in the list of points; the integers for
    // a later triangle are asked for while the present one is filled, so that their reads overlap.
    constexpr std::size_t AHEAD = 16;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (i + 2 * AHEAD < triangles.size()) {
            for (const Index corner : triangles[i + 2 * AHEAD]) prefetch(&numbers[corner]);
        }
        if (i + AHEAD < triangles.size()) {
            for (const Index corner : triangles[i + AHEAD]) prefetch(numbers[corner].ptr(), Access::Write);
        }
        PyObject* const tuple = PyList_GET_ITEM(list.ptr(), i);
        for (std::size_t k = 0; k < 3; ++k)
            PyTuple_SET_ITEM(tuple, k, numbers[triangles[i][k]].inc_ref().ptr());
    }
    return list;
}

py::list scale_to_python(const ColourScale& scale) {
    return runtime::list_of(
        scale, [](const auto& stop) { return py::make_tuple(stop.first, runtime::as_tuple(stop.second)); });
}

}  // namespace qorv::terrain
