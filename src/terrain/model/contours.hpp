// Contour lines: the surface is cut by level planes, and the cuts are joined into polylines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "terrain/model/mesh.hpp"

namespace qorv::terrain {

using Segment = std::pair<Point, Point>;

/// The levels k * dh for `count` whole numbers k from `first` on.
struct Levels {
    double dh = 0.0;
    std::int64_t first = 0;
    std::size_t count = 0;

    std::int64_t multiple(std::size_t level) const { return first + static_cast<std::int64_t>(level); }
};

/// The multiples of `dh` strictly between the two heights; none unless `dh` is positive.
Levels poziomy(double zmin, double zmax, double dh);

/// Where the plane z = h cuts a facet. Nothing when it misses, or passes through a corner.
std::optional<Segment> cut(const Facet& facet, double h);

/// Joins segments whose ends share a plan cell. `ends` holds the two ends of each segment in turn, and a
/// polyline lists positions in it. Each runs in the direction of its earliest segment; where several segments
/// meet, the earliest goes on.
std::vector<std::vector<Index>> lacz_segmenty(std::span<const Point> ends, double tolerance);

struct Contour {
    std::size_t level;
    std::vector<Points> polylines;
};

/// The levels that meet the surface, ascending. The tolerance of joining defaults to a millionth of the
/// extent.
std::vector<Contour> buduj_warstwice(const Mesh& mesh, const Levels& levels, std::optional<double> tolerance);

}  // namespace qorv::terrain
