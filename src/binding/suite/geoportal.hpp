// qorv_geoportal_core, the suite's conversions between coordinate systems.
#pragma once

#include <cstdint>

#include "binding/runtime/python.hpp"

namespace qorv::suite {

class Geoportal {
public:
    /// Raises when the module or its function is missing.
    Geoportal() : przelicz_(runtime::import("qorv_geoportal_core").attr("przelicz")) {}

    /// Easting and northing from one EPSG system into another.
    Point przelicz(Point point, std::int64_t source, std::int64_t target) const {
        return przelicz_(point.x, point.y, source, target).cast<Point>();
    }

private:
    py::object przelicz_;
};

}  // namespace qorv::suite
