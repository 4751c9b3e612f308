// Measures an entity from its group data, in the coordinates that the data carries.
#pragma once

#include <optional>

#include "common/geometry_record.hpp"
#include "common/groups.hpp"

namespace qorv::geometry {

/// Nothing unless the groups describe a whole line, circle, arc or lightweight polyline.
std::optional<GeometryRecord> record_of(const Groups& groups);

}  // namespace qorv::geometry
