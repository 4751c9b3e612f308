// The buildings in and around an area of a drawing, from the archive of the county at its centre.
#pragma once

#include <cstdint>

#include "binding/suite/geoportal.hpp"
#include "geodata/buildings/citygml.hpp"
#include "geodata/buildings/county.hpp"

namespace qorv::buildings {

/// The system of the models.
inline constexpr std::int64_t MODEL_SRID = 2180;

struct Request {
    Box area;
    suite::EpsgCode srid = MODEL_SRID;  ///< the system of the area and of the result
    std::int64_t rok = 2024;
    double margines = 250.0;  ///< a shadow also falls from buildings outside the area
    Timeout timeout = 120.0;
};

/// Whole footprints whose boxes meet the widened area. Gives everything or raises.
Buildings pobierz_budynki(const runtime::Module& module, const Request& request);

}  // namespace qorv::buildings
