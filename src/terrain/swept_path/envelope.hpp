// The ground that a sweep covers, as closed rings: each repeats its first point.
#pragma once

#include <cstddef>
#include <optional>

#include "terrain/swept_path/sweep.hpp"

namespace qorv::swept_path {

/// The occupancy ring of the towing unit: forward along its outermost left corners and back along the right
/// ones. Empty for fewer than two stations. Where the path loops, so does the ring.
Points obwiednia_polygon(const Sweep& sweep);

Points body_rectangle(const Corners& corners);

/// From the hitch to the trailer's axle; nothing when the sweep has no trailer at that station.
std::optional<Points> trailer_rectangle(const Sweep& sweep, std::size_t station, double szer);

}  // namespace qorv::swept_path
