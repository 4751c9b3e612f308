// The host's raw interface, pyvomt.pyqxrx. For the binding's own files: areas use the typed headers.
#pragma once

#include <optional>

#include "binding/runtime/python.hpp"

namespace qorv::host {

/// A function, class or constant of the host. Looked up at each use, so that a library loads without it.
py::object api(const char* name);

/// A database status that is eOk.
bool is_ok(py::handle status);

/// An editor status that is RTNORM.
bool is_normal(py::handle status);

/// The value of a database call's (status, value) pair, if the call succeeded and gave one.
std::optional<py::object> value_of(const py::object& result);

/// Every coordinate on its way to the host passes here; one that is not finite raises ValueError.
py::object point2d(Point point);
py::object point3d(Point3 point);
py::object vector3d(Point3 vector);
inline py::object point3d(Point point) { return point3d(at_height(point)); }

/// A host point or vector.
Point3 read_point(py::handle point);

}  // namespace qorv::host
