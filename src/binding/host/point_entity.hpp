// The point entity, whose look is left to the drawing's point style.
#pragma once

#include "binding/host/api.hpp"
#include "binding/host/entity.hpp"

namespace qorv::host {

/// A new point at height 0 that is in no drawing yet.
inline Entity new_point(Point at) { return new_entity("QxDbPoint", py::make_tuple(point3d(at))); }

}  // namespace qorv::host
