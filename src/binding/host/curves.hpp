// Geometry read from typed curves. On an untyped entity, or one of another class, these raise.
#pragma once

#include <optional>

#include "binding/host/entity.hpp"

namespace qorv::host {

/// The vertices of a lightweight polyline; nothing when the host refuses any of them.
std::optional<Points> polyline_vertices(const Entity& polyline);

bool is_closed(const Entity& curve);

/// The enclosed area, an open curve being taken as closed; nothing when the host refuses.
std::optional<double> enclosed_area(const Entity& curve);

}  // namespace qorv::host
