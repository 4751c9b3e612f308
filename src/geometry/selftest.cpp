/*
 * Checks the length, area and half-way functions for bulged polylines against figures whose
 * answers are known by hand. figure builds the polylines, is_about compares a result that may be
 * absent, and the first mismatch ends the run with the value obtained as its detail.
 */
#include "geometry/selftest.hpp"

#include <fmt/format.h>

#include <cmath>

#include "binding/runtime/assertions.hpp"
#include "common/arithmetic.hpp"
#include "common/bulge.hpp"
#include "common/number_text.hpp"

namespace qorv::geometry {
namespace {

using runtime::require;

constexpr double exact = 1e-9;
constexpr double on_arcs = 1e-6;

// Vertices beyond the end of `bulges` get 0, a straight segment. A bulge belongs to the segment
// that leaves its vertex, so on a closed figure the last one shapes the closing segment.
BulgedPolyline figure(const Points& points, bool closed, const std::vector<double>& bulges = {}) {
    BulgedPolyline polyline{.closed = closed};
    for (std::size_t i = 0; i < points.size(); ++i)
        polyline.vertices.push_back({points[i], i < bulges.size() ? bulges[i] : 0.0});
    return polyline;
}

// An absent result is never about anything, so a function that gives nothing fails the check
// instead of being dereferenced.
bool is_about(std::optional<double> got, double expected, double tolerance = exact) {
    return got && std::abs(*got - expected) < tolerance;
}

void require_about(std::optional<double> got, double expected, double tolerance) {
    require(is_about(got, expected, tolerance), got);
}

// The detail is built before require is called, also when the check holds, so an absent point
// needs a text too.
std::string shown(const std::optional<HalfWay>& half) {
    if (!half) return "None";
    return fmt::format("({}, {}, {})", float_repr(half->at.x), float_repr(half->at.y),
                       float_repr(half->angle));
}

}  // namespace

void check_arithmetic() {
    const Points kw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    require_about(poly_area(figure(kw, true)), 1.0, exact);
    require_about(poly_len(figure(kw, true)), 4.0, exact);
    require(is_about(poly_len(figure(kw, false)), 3.0));

    const Points diameter = {{0, 0}, {2, 0}};
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. Two of them
    // on a diameter of 2 close a circle of radius 1: area pi, length 2 pi.
    const BulgedPolyline ko = figure(diameter, true, {1.0, 1.0});
    const BulgedPolyline pk = figure(diameter, true, {1.0, 0.0});
    require_about(poly_area(ko), pi, on_arcs);
    require_about(poly_len(ko), 2.0 * pi, on_arcs);
    require_about(poly_area(pk), pi / 2.0, on_arcs);

    const BulgedPolyline pr = figure({{0, 0}, {3, 0}, {3, 2}, {0, 2}}, true);
    require(is_about(poly_area(pr), 6.0));
    require(is_about(poly_len(pr), 10.0));
    // tan(pi/8) stands for a quarter circle, here of radius 1, hence the length pi/2.
    require_about(bulge_seg({1, 0}, {0, 1}, std::tan(pi / 8.0)).length, pi / 2.0, on_arcs);

    // Half of the perimeter of 10 is 5: 3 along the bottom and 2 up the side end at the corner (3,
    // 2).
    const auto ph = poly_point_at_half(pr);
    require(ph && is_about(ph->at.x, 3.0) && is_about(ph->at.y, 2.0), shown(ph));
    const auto ph2 = poly_point_at_half(figure({{0, 0}, {4, 0}}, false));
    require(ph2 && is_about(ph2->at.x, 2.0) && is_about(ph2->angle, 0.0), shown(ph2));

    // Degenerate figures must give nothing rather than 0.
    require(!poly_area(figure({{0, 0}, {1, 1}}, true)));
    require(!poly_len(figure({Point{}}, true)));
    require(!poly_point_at_half(figure({Point{}}, false)));
}

}  // namespace qorv::geometry
