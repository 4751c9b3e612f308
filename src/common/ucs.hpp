// A user coordinate system: the plane in which the user draws, given in world coordinates.
#pragma once

#include "common/point.hpp"

namespace qorv {

struct Ucs {
    Point3 origin;
    Point3 x_axis{1.0, 0.0, 0.0};
    Point3 y_axis{0.0, 1.0, 0.0};

    Point3 to_world(Point p) const;

    /// x × y, not normalised.
    Point3 normal() const;

    /// The rotation that lays an entity with this normal along the x axis. An entity's angles start from
    /// the axis that DXF derives from its normal, which is the world's x axis only for the normal +z.
    double rotation() const;
};

}  // namespace qorv
