/*
 * Finds where a closed outline meets the obstacles, or how near it comes to them. `kolizja`
 * compares each side of the outline with each segment of each obstacle line, and adds a test for
 * obstacles lying wholly inside. `vehicle_collision` applies it first to the envelope of the sweep
 * and then to the body and trailer rectangles at each position, and keeps the worst result.
 */
#include "terrain/swept_path/collisions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "terrain/polylines.hpp"
#include "terrain/steps.hpp"
#include "terrain/swept_path/envelope.hpp"

namespace qorv::swept_path {
namespace {

using terrain::squared_gap;

/// Parallel segments have no crossing, even where they overlap.
std::optional<Point> _seg_przec(Point a, Point b, Point c, Point d) {
    // Solves a + t*r = c + u*s. For (0,0)-(4,0) and (1,-1)-(1,3), den = 16 and t = u = 4/16 =
    // 0.25, so they meet at (1, 0).
    const Point r = b - a, s = d - c;
    const double den = cross(r, s);
    if (std::abs(den) < terrain::VANISHING) return std::nullopt;

    // Measured in shares of a segment; it keeps rounding from losing a crossing that falls on an
    // end.
    constexpr double slack = 1e-9;
    const auto on_segment = [](double t) { return -slack <= t && t <= 1.0 + slack; };
    const double t = cross(c - a, s) / den, u = cross(c - a, r) / den;
    if (!on_segment(t) || !on_segment(u)) return std::nullopt;
    return between(a, b, t);
}

double _dist_pt_seg(Point p, Point a, Point b) { return std::sqrt(squared_gap(p, a, b)); }

/// Of segments that do not cross.
double _min_odl_odcinki(Point a, Point b, Point c, Point d) {
    // The shortest gap between such segments has an end of one of them, so four point-to-segment
    // distances suffice. Overlapping parallels arrive here too and give 0.
    return std::sqrt(
        std::min({squared_gap(a, c, d), squared_gap(b, c, d), squared_gap(c, a, b), squared_gap(d, a, b)}));
}

/// By the winding number, since ground that a loop covers twice is still covered. The edges are outside.
bool encloses(std::span<const Point> ring, Point p) {
    if (ring.empty() || ring.front() != ring.back()) return false;
    int winding = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Point a = ring[i - 1], b = ring[i];
        if (_dist_pt_seg(p, a, b) <= terrain::LENGTH_TOLERANCE) return false;
        const double side = cross(b - a, p - a);
        // Counts the edges that a ray from p towards +x meets, upward as +1 and downward as -1.
        // One end of each edge is left out, so a vertex level with p is not counted twice.
        if (a.y <= p.y && p.y < b.y && side > 0.0) ++winding;
        if (b.y <= p.y && p.y < a.y && side < 0.0) --winding;
    }
    return winding != 0;
}

}  // namespace

Collision kolizja(std::span<const Point> ring, const Obstacles& przeszkody) {
    Collision result;
    double min_od = std::numeric_limits<double>::infinity();
    for (const Points& obs : przeszkody) {
        const std::size_t found_before = result.kolizje.size();
        for (std::size_t j = 1; j < obs.size(); ++j) {
            for (std::size_t i = 1; i < ring.size(); ++i) {
                if (const auto crossing = _seg_przec(ring[i - 1], ring[i], obs[j - 1], obs[j])) {
                    result.kolizje.push_back(*crossing);
                } else {
                    min_od = std::min(min_od, _min_odl_odcinki(ring[i - 1], ring[i], obs[j - 1], obs[j]));
                }
            }
        }
        // Counted per obstacle, so crossings of an earlier one do not suppress the inside test. A
        // line that nowhere crosses the ring lies on one side of it, and its first point decides
        // for the whole.
        const bool crosses = result.kolizje.size() > found_before;
        if (!crosses && obs.size() >= 2 && encloses(ring, obs.front())) result.kolizje.push_back(obs.front());
    }
    // With nothing to measure the minimum is still infinite, and no distance is set.
    if (!result.collides() && std::isfinite(min_od)) result.min_odleg = min_od;
    return result;
}

Collision vehicle_collision(const Sweep& sweep, double szer, const Obstacles& przeszkody) {
    Collision worst = kolizja(obwiednia_polygon(sweep), przeszkody);
    if (sweep.front.size() < 2) return worst;

    const auto include = [&](const Points& rectangle) {
        // The first collision found is final; later rectangles can neither replace it nor add
        // points to it.
        if (worst.collides()) return;
        const Collision found = kolizja(rectangle, przeszkody);
        if (found.collides() || found.min_odleg < worst.min_odleg) worst = found;
    };
    for (std::size_t i = 0; i < sweep.rogi.size(); ++i) {
        include(body_rectangle(sweep.rogi[i]));
        if (const auto trailer = trailer_rectangle(sweep, i, szer)) include(*trailer);
    }
    return worst;
}

}  // namespace qorv::swept_path
