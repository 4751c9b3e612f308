/*
 * Builds the rings that stand for occupied ground, from tracks that are already calculated. For
 * the towing unit it picks the outer corner on each side at each station, then joins the left side
 * to the reversed right side. The body and the trailer are plain rectangles at a single station.
 */
#include "terrain/swept_path/envelope.hpp"

#include "terrain/swept_path/path.hpp"

namespace qorv::swept_path {
namespace {

/// On a straight, front and rear corners are equally far out. Were rounding to decide, the ring would zigzag.
constexpr double corner_tie = 1e-6;

Point outermost(Point front_corner, Point rear_corner, Point outwards) {
    // A rear corner must be farther out by more than the tie: at 1e-9 m the front one stays.
    return dot(rear_corner - front_corner, outwards) > corner_tie ? rear_corner : front_corner;
}

}  // namespace

Points obwiednia_polygon(const Sweep& sweep) {
    if (sweep.front.size() < 2) return {};
    Points ring, right;
    for (std::size_t i = 0; i < sweep.front.size(); ++i) {
        const Point to_left = left_normal(_tan(sweep.front, i));
        const Corners& corners = sweep.rogi[i];
        ring.push_back(outermost(corners.fl, corners.rl, to_left));
        right.push_back(outermost(corners.fr, corners.rr, -to_left));
    }
    // Reversed, so that the ring turns round at the end of the path instead of jumping back to its
    // start. With n stations it has 2n + 1 points.
    ring.insert(ring.end(), right.rbegin(), right.rend());
    ring.push_back(ring.front());
    return ring;
}

Points body_rectangle(const Corners& corners) {
    return {corners.fl, corners.fr, corners.rr, corners.rl, corners.fl};
}

std::optional<Points> trailer_rectangle(const Sweep& sweep, std::size_t station, double szer) {
    const auto& tracks = sweep.czlon;
    if (!tracks || station >= tracks->hitch.size() || station >= tracks->rear2.size()) return std::nullopt;
    const Point hitch = tracks->hitch[station], axle = tracks->rear2[station];
    const Point side = (szer / 2.0) * left_normal(_norm(axle - hitch));
    return Points{hitch + side, axle + side, axle - side, hitch - side, hitch + side};
}

}  // namespace qorv::swept_path
