/*
 * Draws road cross-sections as a line of points with labels, with the origin on the axis, x to the
 * right and y up. The right half is built outwards, each element starting at the last point of the
 * one before, so the order of the calls decides the shape. The full section is that half joined to
 * its mirror image. The top surface of the carriageway is derived separately, from the same width
 * and crossfall.
 */
#include "terrain/road/section.hpp"

#include <fmt/format.h>

#include <cmath>

#include "common/arithmetic.hpp"

namespace qorv::road {
namespace {

// Each element goes on from the last point of the half section, and brings its label.

void add_carriageway(Section& half, const Carriageway& road) {
    const double lanes = require_finite(road.lanes / 2.0);
    const double width = lanes * road.lane_width;
    // The crossfall is in percent: one lane of 3.5 m at 2% ends at (3.5, -0.07).
    const Point edge{width, -width * (road.crossfall / 100.0)};
    // Three lanes leave 1.5 on each side, which needs a decimal; two leave 1, which does not.
    const int decimals = lanes == std::floor(lanes) ? 0 : 1;
    half.points.push_back(edge);
    half.labels.push_back({edge / 2.0, fmt::format("{:.{}f} x {:.2f} m, {:.1f}%", lanes, decimals,
                                                   road.lane_width, road.crossfall)});
}

void add_emergency_lane(Section& half, double width, double crossfall) {
    const auto [x, y] = half.points.back();
    half.points.push_back({x + width, y - width * (crossfall / 100.0)});
    half.labels.push_back({{x + width / 2.0, y}, fmt::format("pas awar. {:.2f} m", width)});
}

void add_shoulder(Section& half, double width, double crossfall) {
    const auto [x, y] = half.points.back();
    const double outer_y = y - width * (crossfall / 100.0);
    half.points.push_back({x + width, outer_y});
    half.labels.push_back({{x + width / 2.0, outer_y}, fmt::format("pobocze {:.2f} m", width)});
}

void add_slope(Section& half, const SectionDesign& design) {
    const double height = design.slope_height;
    const Point start = half.points.back();
    // The ratio is horizontal to vertical: height 1 at 1:1.5 goes 1.5 outwards and 1 up or down.
    const Point span{height * design.slope_n, design.earthworks == Earthworks::cut ? height : -height};
    half.points.push_back(start + span);
    half.labels.push_back({start + span / 2.0, fmt::format("skarpa 1:{:.1f}", design.slope_n)});
}

/// Goes down to the bottom, `side_width` further out, and along it.
void add_ditch(Section& half, const Ditch& ditch, double side_width) {
    const auto [x, y] = half.points.back() + Point{side_width, -ditch.depth};
    half.points.insert(half.points.end(), {{x, y}, {x + ditch.bottom_width, y}});
    half.labels.push_back(
        {{x + ditch.bottom_width / 2.0, y}, fmt::format("rów h={:.2f} 🔴approx", ditch.depth)});
}

/// Between the road and the slope of a cut, with both sides 1:1.
void add_roadside_ditch(Section& half, const Ditch& ditch) {
    // Copied before add_ditch appends its points, since the far side must climb back to this
    // level.
    const auto [x, y] = half.points.back();
    add_ditch(half, ditch, ditch.depth);
    // With depth 0.5 and bottom 0.4 the bottom runs from x + 0.5 to x + 0.9, and the ditch ends at
    // x + 1.4.
    half.points.push_back({x + 2.0 * ditch.depth + ditch.bottom_width, y});
}

Point mirrored(Point p) { return {-p.x, p.y}; }

}  // namespace

Section polprzekroj(const SectionDesign& design) {
    Section half{.points = {Point{}}};
    add_carriageway(half, design.carriageway);
    if (design.emergency_lane > 0.0)
        add_emergency_lane(half, design.emergency_lane, design.carriageway.crossfall);
    if (design.shoulder > 0.0) add_shoulder(half, design.shoulder, design.shoulder_crossfall);
    // In a cut the ditch lies between road and slope, so it must come before the slope. On an
    // embankment it follows the slope and drops straight down at its foot.
    if (design.ditch && design.earthworks == Earthworks::cut) add_roadside_ditch(half, *design.ditch);
    add_slope(half, design);
    if (design.ditch && design.earthworks == Earthworks::embankment) add_ditch(half, *design.ditch, 0.0);
    return half;
}

Section przekroj_pelny(const SectionDesign& design) {
    const Section right = polprzekroj(design);
    Section full;
    for (auto p = right.points.rbegin(); p != right.points.rend(); ++p) {
        // The axis point comes with the right half below, so it is skipped here to appear only
        // once.
        if (p->x != 0.0) full.points.push_back(mirrored(*p));
    }
    for (const Label& label : right.labels) full.labels.push_back({mirrored(label.anchor), label.text});
    // The mirrored points were added from the outside in, so the whole line now runs from left to
    // right.
    full.points.insert(full.points.end(), right.points.begin(), right.points.end());
    full.labels.insert(full.labels.end(), right.labels.begin(), right.labels.end());
    return full;
}

Points nawierzchnia_gorna(const Carriageway& carriageway, std::optional<double> przechylka) {
    const double half = carriageway.width() / 2.0;
    const Point right{half, -half * (przechylka.value_or(carriageway.crossfall) / 100.0)};
    // Negating both coordinates tilts the surface through the axis: a half width of 3.5 at 4%
    // gives (-3.5, 0.14) and (3.5, -0.14). A positive value lowers the right side.
    if (przechylka) return {-right, right};
    // Without a superelevation both edges fall away from a crown on the axis, which needs its own
    // point.
    return {mirrored(right), Point{}, right};
}

}  // namespace qorv::road
