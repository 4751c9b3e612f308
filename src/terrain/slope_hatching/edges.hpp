// A picked curve as a chain of points in plan.
#pragma once

#include <optional>

#include "binding/host/com.hpp"
#include "binding/host/names.hpp"

namespace qorv::slope_hatching {

/// In the curve's own direction. Read natively where the binding types it as a lightweight polyline, a line,
/// an arc or a circle, and else through COM; empty when neither can.
Points _sample_curve(const host::EntityName& en, const std::optional<host::ComDocument>& doc);

}  // namespace qorv::slope_hatching
