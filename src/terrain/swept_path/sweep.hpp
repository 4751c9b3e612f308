// A vehicle driven along a path: the tracks of its axles and corners, and how far it cuts the bends.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/point.hpp"
#include "terrain/swept_path/vehicles.hpp"

namespace qorv::swept_path {

/// The body of the towing unit: front left, front right, rear left, rear right.
struct Corners {
    Point fl, fr, rl, rr;
};

struct TrailerTracks {
    Points hitch;
    Points rear2;  ///< the trailer's axle
};

/// Member i of each track belongs to station i.
struct Sweep {
    Points front;
    Points rear;
    std::vector<Corners> rogi;
    std::optional<TrailerTracks> czlon;
    double off_tracking = 0.0;  ///< the farthest that any axle strays from the front one's track
};

/// A tenth of the wheelbase, but at least 0.2 m.
double default_step(double L);

/// `front` holds at least two stations. The vehicle starts straight, in line with the first segment.
Sweep swept(Points front, const Unit& unit, const std::optional<Trailer>& trailer);

/// The station at which the rear axle strays farthest, not counting the first two wheelbases' worth of
/// steps; of equals, the first.
std::size_t _apex_index(const Sweep& sweep, double L, double krok);

}  // namespace qorv::swept_path
