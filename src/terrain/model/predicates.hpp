// The two questions that a triangulation asks, answered exactly for any finite coordinates.
//
// Each is the sign of a determinant. Floating point settles it when the value stands clear of its own
// rounding error, as it nearly always does; otherwise the determinant is evaluated again without rounding.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/inlining.hpp"
#include "common/point.hpp"
#include "terrain/model/two_lanes.hpp"

namespace qorv::terrain {

/// The determinant whose sign `in_circle` gives, of the corners less the point, in plain floating point:
/// quick, and right wherever it stands clear of its rounding, but near zero no more than a guess.
constexpr double rounded_in_circle(Point u, Point v, Point w) {
    return dot(u, u) * cross(v, w) + dot(v, v) * cross(w, u) + dot(w, w) * cross(u, v);
}

namespace detail {

// A term that went through k roundings is off by about k * 2^-53 of its size, so a determinant is off by that
// share of the sum of its terms' sizes. k is 4 for the orientation and 11 for the circle; the bounds below
// take 8 and 16, which also covers their own rounding. An overflow makes a bound infinite or NaN, and then
// nothing passes it.
constexpr double ORIENTATION_ERROR = 0x1p-50;
constexpr double CIRCLE_ERROR = 0x1p-49;

/// Far more than a product can lose by underflow, where the error is no longer a share of the value.
constexpr double UNDERFLOW_ERROR = 0x1p-1000;

/// 1, -1 or 0 as the value is positive, negative or nought.
constexpr int sign_of(double value) { return value > 0.0 ? 1 : value < 0.0 ? -1 : 0; }

/// The cross product with both of its terms taken positive.
inline double cross_terms(Point u, Point v) { return std::abs(u.x * v.y) + std::abs(u.y * v.x); }

/// The sign of the determinant when it stands clear of its rounding error; computed from the differences.
QORV_ALWAYS_INLINE std::optional<int> filtered_orientation(Point u, Point v) {
    const double determinant = cross(u, v);
    const double error = ORIENTATION_ERROR * cross_terms(u, v) + UNDERFLOW_ERROR;
    if (std::abs(determinant) > error) return determinant > 0.0 ? 1 : -1;
    return std::nullopt;
}

/// Of one circle test or of two, the signs that the filters settle, each lane given the corners less the
/// point, `u`, `v` and `w` of its test: a bit a lane of `settled`, the first lane's bit 0, and the same bits
/// of `inside` where that sign is positive. A cavity's flood tests the two faces beyond a face together.
struct Signs {
    unsigned settled, inside;
};
template <class Lanes>
QORV_ALWAYS_INLINE Signs filtered_in_circles(Lanes ux, Lanes uy, Lanes vx, Lanes vy, Lanes wx, Lanes wy) {
    const Lanes uu = ux * ux + uy * uy, vv = vx * vx + vy * vy, ww = wx * wx + wy * wy;
    const Lanes determinant = uu * (vx * wy - vy * wx) + vv * (wx * uy - wy * ux) + ww * (ux * vy - uy * vx);
    // The two terms of a cross product, taken positive, sum to at most the product of the two lengths, and
    // so to half the sum of the squared lengths. The sum of the determinant's terms is then at most
    // uu vv + vv ww + ww uu, which is at most a third of the square of uu + vv + ww; half that square leaves
    // room for its own rounding. This bound takes eight operations, the sum of the terms twenty-six, and it
    // settles 96 % of the tests along profiles of 20,000 points and all but one in a thousand along a road's
    // cross-sections, whose points remake long fans in order: a million of those took 5 % less time.
    const Lanes lengths = uu + vv + ww, size = magnitude(determinant);
    // What one factor lost by underflow is multiplied by the other, which the squared lengths bound.
    const Lanes underflow = Lanes(UNDERFLOW_ERROR) * (1.0 + lengths);
    unsigned settled = greater(size, Lanes(CIRCLE_ERROR / 2) * lengths * lengths + underflow);
    if (settled != ALL_LANES<Lanes>) {
        const auto cross_terms = [](Lanes ax, Lanes ay, Lanes bx, Lanes by) {
            return magnitude(ax * by) + magnitude(ay * bx);
        };
        const Lanes terms = uu * cross_terms(vx, vy, wx, wy) + vv * cross_terms(wx, wy, ux, uy) +
                            ww * cross_terms(ux, uy, vx, vy);
        settled |= greater(size, Lanes(CIRCLE_ERROR) * terms + underflow);
    }
    return {settled, greater(determinant, 0.0)};
}

QORV_ALWAYS_INLINE std::optional<int> filtered_in_circle(Point u, Point v, Point w) {
    const Signs signs = filtered_in_circles(u.x, u.y, v.x, v.y, w.x, w.y);
    if (signs.settled == 0) return std::nullopt;
    return signs.inside != 0 ? 1 : -1;
}

/// The rare signs that the filters leave open: in doubles where the points stand on a fine enough grain, else
/// by expansions. Out of line: the expansions need a large stack frame, and one that the common path shared
/// would be probed and touched on every call.
QORV_NEVER_INLINE int settled_orientation(Point a, Point b, Point c);
QORV_NEVER_INLINE int settled_in_circle(Point a, Point b, Point c, Point p);

}  // namespace detail

/// 1 when `a`, `b`, `c` turn counter-clockwise, -1 when clockwise, 0 when they lie on one line. Inlined: a
/// triangulation asks it hundreds of millions of times, and the filter nearly always settles it.
QORV_ALWAYS_INLINE int orientation(Point a, Point b, Point c) {
    const Point u = b - a, v = c - a;
    if (const auto sign = detail::filtered_orientation(u, v)) return *sign;
    // A difference is nought only between equal coordinates, and otherwise has the sign of the exact one. A
    // product with a factor nought is then nought, and the sign is the other product's: the turns of points
    // that share a northing or an easting, as a profile's at exact stations, are settled here.
    using detail::sign_of;
    if (u.x == 0.0 || v.y == 0.0) return -sign_of(u.y) * sign_of(v.x);
    if (u.y == 0.0 || v.x == 0.0) return sign_of(u.x) * sign_of(v.y);
    return detail::settled_orientation(a, b, c);
}

/// 1 when `p` lies inside the circle through the counter-clockwise `a`, `b`, `c`, -1 outside, 0 on it.
QORV_ALWAYS_INLINE int in_circle(Point a, Point b, Point c, Point p) {
    if (const auto sign = detail::filtered_in_circle(a - p, b - p, c - p)) return *sign;
    return detail::settled_in_circle(a, b, c, p);
}

/// A point and its age; no two points of one set share an age.
struct AgedPoint {
    Point at;
    std::uint64_t age;
};

namespace detail {

/// The sign of `in_circle_by_age` for a point on the circle.
QORV_NEVER_INLINE int on_circle_by_age(AgedPoint a, AgedPoint b, AgedPoint c, AgedPoint p);

}  // namespace detail

/// As `in_circle`, with a point on the circle settled as if each point's lift onto the paraboloid were
/// lowered by an infinitesimal that grows with its age, so fast that the latest outweighs all older ones. The
/// four lifts then lie on no common plane unless the points lie on one line, so the sign is 1 or -1 for any
/// triangle. The triangulation under this rule is unique, and so the same whatever order the points are
/// inserted in.
QORV_ALWAYS_INLINE int in_circle_by_age(AgedPoint a, AgedPoint b, AgedPoint c, AgedPoint p) {
    if (const int sign = in_circle(a.at, b.at, c.at, p.at)) return sign;
    return detail::on_circle_by_age(a, b, c, p);
}

/// The centre of the circle through the origin and the two points, rounded: where the three lie on a line it
/// is not finite, and near that its rounding is large.
inline Point circle_centre(Point one, Point other) {
    const double twice = 2.0 * cross(one, other), s = dot(one, one), o = dot(other, other);
    return {(s * other.y - o * one.y) / twice, (o * one.x - s * other.x) / twice};
}

/// The circles through the ends a and b of a side, taken as one family. Each point p beyond the side, on its
/// left, lies on one of them, whose centre stands (p - a)·(p - b) / (2 (b - a)×(p - a)) times b - a turned a
/// quarter to the left from the side's middle. Of two such points, one lies inside the other's circle where
/// that quotient is the smaller: a walk over many points beyond one side finds each point's two numbers once
/// and compares them with the next point's, which costs less than a circle test of four points. Floating
/// point settles nearly every comparison; those it leaves open, as of points on one circle, go to the circle
/// test.
class SideCircles {
public:
    /// Of a point: the quotient's two numbers, rounded, and the sums of their terms' sizes, which bound their
    /// rounding where no term may have overflowed or fallen near the subnormals.
    struct Place {
        double along, turn;
        double along_size, turn_size;
        bool bounded;
    };

    SideCircles(Point a, Point b) : a_(a), b_(b), side_(b - a) {}

    QORV_ALWAYS_INLINE Place place(Point p) const {
        const Point from_a = p - a_, from_b = p - b_;
        const double along_size = std::abs(from_a.x * from_b.x) + std::abs(from_a.y * from_b.y);
        const double turn_size = detail::cross_terms(side_, from_a);
        return {dot(from_a, from_b), cross(side_, from_a), along_size, turn_size,
                along_size > SMALLEST && along_size < LARGEST && turn_size > SMALLEST && turn_size < LARGEST};
    }

    /// The sign of the turn from a through b to the point, where the rounding settles it.
    QORV_ALWAYS_INLINE static std::optional<int> turn(const Place& p) {
        if (!p.bounded || !(std::abs(p.turn) > detail::ORIENTATION_ERROR * p.turn_size)) return std::nullopt;
        return p.turn > 0.0 ? 1 : -1;
    }

    /// Whether `p` lies inside the circle through a, b and `q`, where the rounding settles it:
    /// `in_circle(a, b, q, p) > 0`. Only `q` need lie beyond the side; `p` may lie anywhere.
    QORV_ALWAYS_INLINE static std::optional<bool> inside(const Place& p, const Place& q) {
        if (!p.bounded || !q.bounded) return std::nullopt;
        const double difference = p.along * q.turn - q.along * p.turn;
        const double error = PLACES_ERROR * (p.along_size * q.turn_size + q.along_size * p.turn_size);
        if (!(std::abs(difference) > error)) return std::nullopt;
        return difference < 0.0;
    }

private:
    // Each number is off by at most 4 roundings of its terms' sizes, and a product of two by twice that,
    // which its own and the difference's rounding raise to 10: the bound takes 32. Within these sizes no
    // product of two overflows or leaves the normal range, where rounding would no longer be a share of the
    // value.
    static constexpr double SMALLEST = 0x1p-400, LARGEST = 0x1p400, PLACES_ERROR = 0x1p-48;

    Point a_, b_, side_;
};

/// How many signs this thread has left to the expansions, so far: each costs as much as some tens that the
/// filter settles. Those that a grid's grain settles cost a few and are not counted.
std::uint64_t signs_settled_exactly();

}  // namespace qorv::terrain
