// Changing the size, the place or the line width of an entity that is open for write.
#pragma once

#include "binding/host/entity.hpp"

namespace qorv::host {

// Each is false when the host refuses.
[[nodiscard]] bool scale_about(Entity& entity, Point centre, double factor);
[[nodiscard]] bool move_by(Entity& entity, Point offset);

/// In drawing units, for every side of a lightweight polyline.
void set_constant_width(Entity& polyline, double width);

}  // namespace qorv::host
