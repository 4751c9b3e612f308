// The path of the front axle: its directions, its stations and its chainage.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/point.hpp"

namespace qorv::swept_path {

/// The unit vector; a vector without a direction points along the x axis.
Point _norm(Point v);

/// The unit direction from a point of the path to the next one; at the last, that of the last segment.
/// The path has at least two points.
Point _tan(std::span<const Point> path, std::size_t i);

/// Divides each segment by itself into equal pieces of at most `krok`, so that every corner is kept.
/// Repeated points disappear.
Points probkuj_sciezke(std::span<const Point> punkty, double krok);

struct ChainageMark {
    Point at;
    double chainage;
    double angle;  ///< of the path; on a corner, of the segment that ends there
};

/// A mark at the start and at each multiple of `co_m`; none for an interval of zero or less.
std::vector<ChainageMark> pikietaz(std::span<const Point> punkty, double co_m);

}  // namespace qorv::swept_path
