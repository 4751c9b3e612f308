// qorv_geom_dxf, the library that measures an entity from its group data alone.
#pragma once

#include <optional>
#include <string_view>

#include "common/geometry_record.hpp"

namespace qorv::suite {

/// Nothing for an entity that the library cannot measure; raises when the library is missing.
std::optional<GeometryRecord> geom_z_handle(std::string_view handle);

}  // namespace qorv::suite
