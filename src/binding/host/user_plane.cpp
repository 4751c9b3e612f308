/*
 * Reads the user's coordinate system from a database and uses such a system to place block
 * references.
 */
#include "binding/host/user_plane.hpp"

#include "binding/host/api.hpp"
#include "binding/runtime/guard.hpp"

namespace qorv::host {

Ucs _ucs(const Database& database) {
    const auto read = [&] {
        const py::object origin = api("QxGePoint3d")();
        const py::object x_axis = api("QxGeVector3d")();
        const py::object y_axis = api("QxGeVector3d")();
        if (!is_ok(database.native().attr("getUcs")(origin, x_axis, y_axis))) return Ucs{};
        return Ucs{read_point(origin), read_point(x_axis), read_point(y_axis)};
    };
    // An error that is raised ends in the same default Ucs as a status that is not ok.
    return runtime::or_else(read, {});
}

Entity new_reference(const ObjectId& definition, const Ucs& ucs, Point at) {
    Entity reference = new_reference(definition, ucs.to_world(at));
    // Normal and rotation have a guard each, so a refused normal does not keep the rotation from
    // being tried. Neither failure loses the reference.
    runtime::ignore_errors([&] { reference.call("setNormal", vector3d(ucs.normal())); });
    runtime::ignore_errors([&] { reference.set_rotation(ucs.rotation()); });
    return reference;
}

}  // namespace qorv::host
