// qorv_geoportal_core, the suite's conversions between coordinate systems.
#pragma once

#include <cstdint>
#include <variant>

#include "binding/runtime/python.hpp"

namespace qorv::suite {

/// The EPSG code of a system as a caller gave it: a whole number, or a float that is passed on as it is.
using EpsgCode = std::variant<std::int64_t, double>;

class Geoportal {
public:
    /// Raises when the module or its function is missing.
    Geoportal() : przelicz_(runtime::import("qorv_geoportal_core").attr("przelicz")) {}

    /// Easting and northing from one EPSG system into another.
    Point przelicz(Point point, const EpsgCode& source, const EpsgCode& target) const {
        return przelicz_(point.x, point.y, source, target).cast<Point>();
    }

private:
    py::object przelicz_;
};

}  // namespace qorv::suite
