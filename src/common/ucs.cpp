#include "common/ucs.hpp"

#include <cmath>

namespace qorv {
namespace {

Point3 of_unit_length(Point3 v) {
    const double size = distance(Point3{}, v);
    return size > 0.0 ? Point3{v.x / size, v.y / size, v.z / size} : v;
}

}  // namespace

Point3 Ucs::to_world(Point p) const {
    return {origin.x + p.x * x_axis.x + p.y * y_axis.x, origin.y + p.x * x_axis.y + p.y * y_axis.y,
            origin.z + p.x * x_axis.z + p.y * y_axis.z};
}

Point3 Ucs::normal() const { return cross(x_axis, y_axis); }

double Ucs::rotation() const {
    // The arbitrary axis algorithm of DXF.
    const Point3 n = of_unit_length(normal());
    const bool nearly_vertical = std::abs(n.x) < 1.0 / 64.0 && std::abs(n.y) < 1.0 / 64.0;
    const Point3 across = nearly_vertical ? Point3{0.0, 1.0, 0.0} : Point3{0.0, 0.0, 1.0};
    const Point3 ax = of_unit_length(cross(across, n));
    const Point3 ay = cross(n, ax);
    return std::atan2(dot(x_axis, ay), dot(x_axis, ax));
}

}  // namespace qorv
