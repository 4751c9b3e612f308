// Vehicles, sweeps and their results between the callers' dictionaries and the calculation.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "binding/runtime/module.hpp"
#include "terrain/swept_path/collisions.hpp"
#include "terrain/swept_path/outlines.hpp"

namespace qorv::swept_path {

/// POJAZDY and KORYTARZ. They are read back at each call, so a caller may add a vehicle of its own.
void publish_tables(runtime::Module& module);

/// A copy of the vehicle's entry with every value of `overrides` that is not None.
py::dict vehicle_record(const runtime::Module& module, py::handle pojazd, py::handle overrides);

/// These two raise ValueError for a dimension that is not finite.
Unit read_unit(py::handle record);
std::optional<Trailer> read_trailer(py::handle record);

/// The entry of KORYTARZ, or None.
py::object corridor_entry(const runtime::Module& module, py::handle pojazd);
std::optional<Corridor> read_corridor(const runtime::Module& module, py::handle pojazd);

// A caller may hand over a sweep with only the keys that one function needs, so it is read in parts.

/// `front` and `rogi`; an empty sweep for a false value.
Sweep read_body_tracks(py::handle s);
std::optional<TrailerTracks> read_trailer_tracks(py::handle s);

/// The indices that lie among `count` stations, in the caller's order.
std::vector<std::size_t> read_stations(py::handle stacje, std::size_t count);

Obstacles read_obstacles(py::handle przeszkody);

/// `front` is the sweep's own front track as its caller is to see it.
py::dict to_python(const Sweep& sweep, const py::list& front, const py::dict& meta);
py::dict to_python(const Outline& outline);

}  // namespace qorv::swept_path
