// What the entity geometry library tells about a line, circle, arc or lightweight polyline.
#pragma once

#include <optional>
#include <string>

#include "common/point.hpp"

namespace qorv {

struct GeometryRecord {
    std::string typ;  ///< the DXF type
    std::optional<double> len;
    std::optional<double> area;
    bool closed = false;
    std::optional<Point> mid;  ///< where a label belongs
    double kat = 0.0;          ///< the direction there, in radians
};

}  // namespace qorv
