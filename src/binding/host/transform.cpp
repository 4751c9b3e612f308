/*
 * Scales and moves an entity by a host matrix, whose acceptance by transformBy is the result. The
 * line width is set directly.
 */
#include "binding/host/transform.hpp"

#include "binding/host/api.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {

bool scale_about(Entity& entity, Point centre, double factor) {
    const py::object matrix = api("QxGeMatrix3d")();
    // The centre stays in place: factor 2 about (1, 0) takes (3, 0) to (5, 0).
    matrix.attr("setToScaling")(require_finite(factor), point3d(centre));
    return is_ok(entity.call("transformBy", matrix));
}

bool move_by(Entity& entity, Point offset) {
    const py::object matrix = api("QxGeMatrix3d")();
    matrix.attr("setToTranslation")(vector3d(at_height(offset)));
    return is_ok(entity.call("transformBy", matrix));
}

void set_constant_width(Entity& polyline, double width) {
    polyline.call("setConstantWidth", require_finite(width));
}

}  // namespace qorv::host
