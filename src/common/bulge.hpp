// Polylines whose sides may be arcs. A bulge is the tangent of a quarter of the arc's angle: 0 is straight,
// 1 a semicircle, and a positive one turns counter-clockwise.
#pragma once

#include <optional>
#include <vector>

#include "common/groups.hpp"
#include "common/point.hpp"

namespace qorv {

/// Below this a length, an area, a bulge or a sine counts as zero.
inline constexpr double bulge_tolerance = 1e-9;

struct BulgedVertex {
    Point at;
    double bulge = 0.0;  ///< of the side that starts here
};

/// A closed one does not repeat its first vertex.
struct BulgedPolyline {
    std::vector<BulgedVertex> vertices;
    bool closed = false;
};

/// The vertices, bulges and closed flag in the group data of a lightweight polyline.
BulgedPolyline bulged_polyline(const Groups& groups);

struct BulgedSide {
    double length;  ///< along the arc
    double area;    ///< between the arc and its chord, with the sign of the bulge
};

BulgedSide bulge_seg(Point from, Point to, double bulge);

// Each of these gives nothing for a figure that has no such measure, and infinity or NaN for one whose
// measure is beyond the range of numbers.

/// The length along the arcs.
std::optional<double> poly_len(const BulgedPolyline& polyline);

/// The enclosed area, an open polyline being taken as closed.
std::optional<double> poly_area(const BulgedPolyline& polyline);

struct HalfWay {
    Point at;
    double angle;  ///< of the chord that holds the point; on a vertex, of the chord that ends there
};

/// The point half-way along the chords; bulges play no part. Finite for finite vertices.
std::optional<HalfWay> poly_point_at_half(const BulgedPolyline& polyline);

}  // namespace qorv
