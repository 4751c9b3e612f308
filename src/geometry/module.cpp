// qorv_geom_dxf: entities measured from their group data, and the polyline arithmetic behind that.
#include "binding/runtime/module.hpp"

#include "binding/host/group_data.hpp"
#include "binding/runtime/guard.hpp"
#include "binding/runtime/program.hpp"
#include "common/arithmetic.hpp"
#include "common/bulge.hpp"
#include "common/errors.hpp"
#include "geometry/record.hpp"
#include "geometry/selftest.hpp"

using namespace qorv;

namespace {

/// Either list may be absent, and the bulges may be fewer or more than the vertices.
BulgedPolyline polyline_from(const py::object& verts, const py::object& bulges, const py::object& zamkn) {
    BulgedPolyline polyline{.closed = runtime::truth(zamkn)};
    const auto count = [](const py::object& list) {
        // None counts as an empty list, so absent vertices give a polyline without any.
        return list.is_none() ? 0 : std::ssize(py::tuple(list));
    };
    const py::ssize_t vertex_count = count(verts);
    const py::ssize_t bulge_count = count(bulges);
    for (py::ssize_t i = 0; i < vertex_count; ++i) {
        const py::object vertex = runtime::item(verts, i);
        // Tested before the cast, so a point with a height is refused with this message.
        if (py::len(vertex) != 2) throw ValueError("a vertex must be a pair (x, y)");
        // A missing bulge is 0, a straight side, and surplus ones are not read: three vertices
        // with bulges [1] get 1, 0 and 0.
        const double bulge = i < bulge_count ? runtime::real(runtime::item(bulges, i)) : 0.0;
        polyline.vertices.push_back({vertex.cast<Point>(), bulge});
    }
    return polyline;
}

/// A measure that finite vertices carry beyond the range of numbers is refused, not given as infinity.
std::optional<double> finite_measure(std::optional<double> measure) {
    // An absent measure passes through and reaches Python as None.
    if (measure) require_finite(*measure, beyond_range);
    return measure;
}

// The cast of the handle stands inside the guarded call, together with the lookup, so both go
// through or_nothing. An empty result becomes None.
py::object ename_z_handle(const py::object& h) {
    const auto name =
        runtime::or_nothing([&] { return host::EntityName::from_handle(h.cast<std::string>()); });
    return name ? name->native() : py::none();
}

// A record gives all six keys, with None under a measure that it lacks. Without a record the
// result is None in place of the dictionary, so callers must test for that first.
py::object geom_z_ename(const py::object& en) {
    const auto record = geometry::record_of(host::group_data_if_any(host::EntityName(en)));
    if (!record) return py::none();
    return py::dict("typ"_a = record->typ, "len"_a = record->len, "area"_a = record->area,
                    "closed"_a = record->closed, "mid"_a = record->mid, "kat"_a = record->kat);
}

// Stops at None from the first step, so a handle that names nothing does not reach the group data.
py::object geom_z_handle(const py::object& h) {
    const py::object name = ename_z_handle(h);
    return name.is_none() ? name : geom_z_ename(name);
}

void export_arithmetic(runtime::Module& module) {
    module.def(
        "bulge_seg",
        [](double x1, double y1, double x2, double y2, double b) {
            const BulgedSide side = bulge_seg({x1, y1}, {x2, y2}, b);
            // Length and area are checked one by one, so a side of finite length is still refused
            // when its area overflows.
            return std::pair(require_finite(side.length, beyond_range),
                             require_finite(side.area, beyond_range));
        },
        "x1"_a, "y1"_a, "x2"_a, "y2"_a, "b"_a);
    // Open by default, whereas poly_area below is closed by default. A caller that wants both
    // measures of one outline should pass zamkn to each.
    module.def(
        "poly_len",
        [](const py::object& verts, const py::object& bulges, const py::object& zamkn) {
            return finite_measure(poly_len(polyline_from(verts, bulges, zamkn)));
        },
        "verts"_a, "bulges"_a = py::none(), "zamkn"_a = false);
    module.def(
        "poly_area",
        [](const py::object& verts, const py::object& bulges, const py::object& zamkn) {
            return finite_measure(poly_area(polyline_from(verts, bulges, zamkn)));
        },
        "verts"_a, "bulges"_a = py::none(), "zamkn"_a = true);
    module.def(
        "poly_point_at_half",
        [](const py::object& verts, const py::object& zamkn) -> py::object {
            // No bulges are accepted, so each side counts as straight. The middle in a record from
            // geom_z_ename comes from the same function, but with the entity's own bulges.
            const auto half = poly_point_at_half(polyline_from(verts, py::none(), zamkn));
            if (!half) return py::none();
            return py::make_tuple(half->at.x, half->at.y, half->angle);
        },
        "verts"_a, "zamkn"_a = false);
}

}  // namespace

QORV_MODULE(qorv_geom_dxf, module) {
    export_arithmetic(module);
    module.def("ename_z_handle", ename_z_handle, "h"_a);
    module.def("geom_z_ename", geom_z_ename, "en"_a);
    module.def("geom_z_handle", geom_z_handle, "h"_a);

    // Nothing tests a result here: the line is printed if check_arithmetic returns, and an
    // exception is what keeps it from appearing.
    if (module.is_program()) {
        geometry::check_arithmetic();
        runtime::print_line("qorv_geom_dxf self-test: OK");
    }
}
