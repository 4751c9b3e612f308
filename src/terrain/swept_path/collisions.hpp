// Rings against obstacles: where they meet, or how much room is left.
#pragma once

#include <span>
#include <vector>

#include "terrain/swept_path/sweep.hpp"

namespace qorv::swept_path {

/// Polylines; none is closed implicitly.
using Obstacles = std::vector<Points>;

struct Collision {
    Points kolizje;          ///< by obstacle, then by its segment, then by the ring's edge
    double min_odleg = 0.0;  ///< the clearance; 0 after a collision, and when there was nothing to measure

    bool collides() const { return !kolizje.empty(); }
    bool ok(double margines) const { return !collides() && min_odleg >= margines; }
};

/// Touching counts as crossing. An obstacle wholly inside a closed ring collides at its first point.
Collision kolizja(std::span<const Point> ring, const Obstacles& przeszkody);

/// The occupancy ring, and then what it leaves out: the sides of the body, and the trailer. Gives the first
/// collision, or else the smallest clearance.
Collision vehicle_collision(const Sweep& sweep, double szer, const Obstacles& przeszkody);

}  // namespace qorv::swept_path
