#include "binding/host/api.hpp"

#include "common/arithmetic.hpp"

namespace qorv::host {
namespace {

py::object triple(const char* type, Point3 p) {
    return api(type)(require_finite(p.x), require_finite(p.y), require_finite(p.z));
}

}  // namespace

py::object api(const char* name) { return runtime::import("pyvomt.pyqxrx").attr(name); }

bool is_ok(py::handle status) { return status.equal(api("Vomt").attr("eOk")); }

bool is_normal(py::handle status) { return status.equal(api("RTNORM")); }

std::optional<py::object> value_of(const py::object& result) {
    if (!is_ok(runtime::item(result, 0))) return std::nullopt;
    py::object value = runtime::item(result, 1);
    if (value.is_none()) return std::nullopt;
    return value;
}

py::object point2d(Point point) {
    return api("QxGePoint2d")(require_finite(point.x), require_finite(point.y));
}
py::object point3d(Point3 point) { return triple("QxGePoint3d", point); }
py::object vector3d(Point3 vector) { return triple("QxGeVector3d", vector); }

Point3 read_point(py::handle point) {
    return {runtime::real(point.attr("x")), runtime::real(point.attr("y")), runtime::real(point.attr("z"))};
}

}  // namespace qorv::host
