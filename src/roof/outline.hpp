// The outline of a roof and its measures, in drawing units.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/ops.hpp"

namespace qorv::roof {

using Lines = std::vector<Line>;

/// A corner with its two neighbours.
struct Corner {
    Point previous;
    Point at;
    Point next;
};

/// As the roof core cleans it: distinct points, counter-clockwise, so that the roof lies to the left of
/// every edge.
struct Outline {
    Points points;

    std::size_t size() const { return points.size(); }
    Lines edges() const;
    std::vector<Corner> corners() const;
};

/// Points nearer to each other than this are one place.
inline constexpr double same_place = 1e-6;

inline bool coincide(Point a, Point b) {
    return std::abs(a.x - b.x) < same_place && std::abs(a.y - b.y) < same_place;
}

/// Edge i runs from point i to the next one; the last closes the ring.
Lines ring_edges(std::span<const Point> ring);

inline double length_of(const Line& line) { return distance(line.from, line.to); }
inline Point _mid(const Line& line) { return midpoint(line.from, line.to); }

/// Raises ZeroDivisionError when the ends coincide.
Point heading(const Line& line);

/// The unit normal of an edge that points into the roof.
inline Point inward(const Line& edge) { return left_normal(heading(edge)); }

/// The plan area.
double _pole_rzutu(const Outline& outline);

/// The mean of the corners, which is not the centre of the area.
Point _centroid(const Outline& outline);

/// Whether the point lies inside.
bool _pip(const Outline& outline, Point p);

/// Of two edges that are equally near, the earlier. Raises ValueError for an empty outline.
Line _najblizsza_krawedz(const Outline& outline, Point p);

Point nearest_on_outline(const Outline& outline, Point p);

inline double _dist_do_obrysu(const Outline& outline, Point p) {
    return distance(p, nearest_on_outline(outline, p));
}

}  // namespace qorv::roof
