// The one refusal of a coordinate that is infinite or NaN.
#pragma once

#include "common/arithmetic.hpp"
#include "common/point.hpp"

namespace qorv::terrain {

inline void require_coordinate(double value) { require_finite(value, "wspolrzedne musza byc skonczone"); }

inline void require_coordinates(Point p) {
    require_coordinate(p.x);
    require_coordinate(p.y);
}

}  // namespace qorv::terrain
