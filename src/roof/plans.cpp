/*
 * Builds the geometry of each kind of roof in plan, or answers with a Refusal when the outline
 * will not do. The hip, gable and tent roofs fill the ridges and eaves, while the shed and flat
 * roofs place their own arrows and leave both of those empty. `run` is the level distance from
 * which a height can be worked out.
 */
#include "roof/plans.hpp"

#include <algorithm>
#include <utility>

#include "common/ring.hpp"
#include "roof/skeleton.hpp"

namespace qorv::roof {
namespace {

constexpr double negligible_length = 1e-9;

/// `tol` is the largest cosine of a corner: about three degrees off square.
bool _prostokat(const Outline& outline, double tol = 0.05) {
    const auto is_square = [&](const Corner& corner) {
        return std::abs(dot(heading({corner.at, corner.previous}), heading({corner.at, corner.next}))) <= tol;
    };
    return outline.size() == 4 && std::ranges::all_of(outline.corners(), is_square);
}

struct LengthRange {
    explicit LengthRange(const Lines& lines)
        : shortest(length_of(std::ranges::min(lines, {}, length_of))),
          longest(length_of(std::ranges::max(lines, {}, length_of))) {}

    // The difference as a share of the longest: 10 and 9.5 give 0.05. The longest must not be
    // zero, which `_namiot` makes sure of first.
    double spread() const { return (longest - shortest) / longest; }

    double shortest;
    double longest;
};

Point drain_on_roof(const Outline& outline, Point picked) {
    const Box box = bounds(outline.points).value();
    // A pick slightly outside still counts, up to a hundredth of the box's diagonal: 0.5 for a box
    // of 30 by 40. Failing that, the mean of the corners is tried.
    const double tol = 0.01 * distance(box.min, box.max);
    for (const Point p : {picked, _centroid(outline)}) {
        if (_pip(outline, p) || _dist_do_obrysu(outline, p) <= tol) return p;
    }
    return nearest_on_outline(outline, picked);  // the middle of a U lies in its courtyard
}

}  // namespace

Plan hip_roof(const Outline& outline, Lines skeleton, double eps) {
    // The run is worked out before the next line moves the skeleton away.
    const double run = _run_ze_szkieletu(outline, skeleton, eps);
    return {.ridges = std::move(skeleton), .eaves = outline.edges(), .run = run};
}

Planned _gable(const Outline& outline) {
    if (!_prostokat(outline)) return Refusal::NotRectangle;

    const Lines edges = outline.edges();
    Lines eaves{edges[0], edges[2]};
    Lines gables{edges[1], edges[3]};
    const auto total = [](const Lines& sides) { return length_of(sides[0]) + length_of(sides[1]); };
    // The longer pair of opposite sides becomes the eaves. On a tie, as in a square, edges 0 and 2
    // stay the eaves.
    if (total(eaves) < total(gables)) std::swap(eaves, gables);

    Plan plan{.ridges = {{_mid(gables[0]), _mid(gables[1])}}, .eaves = eaves};
    // Area over length is the width, and the ridge lies half of it from the eave: 10 by 6 gives 60
    // / 10 / 2 = 3.
    if (const double L = length_of(eaves[0]); L > negligible_length)
        plan.run = _pole_rzutu(outline) / L / 2.0;
    return plan;
}

Planned _namiot(const Outline& outline, double tol) {
    if (outline.size() < 3) return Refusal::TooFewCorners;

    const Point apex = _centroid(outline);
    // The run goes to the nearest edge and not to a corner, as the slope falls square to its eave:
    // 5 for a square of side 10, where the hips measure 7.07.
    Plan plan{.eaves = outline.edges(), .run = _dist_do_obrysu(outline, apex)};
    for (const Point corner : outline.points) plan.ridges.push_back({corner, apex});

    const LengthRange radii(plan.ridges);
    const LengthRange sides(plan.eaves);
    // This comes before the spreads, which divide by the longest length.
    if (std::min(radii.shortest, sides.shortest) <= negligible_length) return Refusal::Degenerate;
    if (sides.spread() > tol) return Refusal::UnequalSides;
    if (radii.spread() > tol) return Refusal::UnequalRadii;
    return plan;
}

Planned _pulpit(const Outline& outline, Point low_pt) {
    if (outline.size() < 3) return Refusal::TooFewCorners;

    const Line eave = _najblizsza_krawedz(outline, low_pt);
    if (length_of(eave) <= negligible_length) return Refusal::NoEave;
    // The left normal points into a counter-clockwise ring, so it is turned round for a clockwise
    // one.
    const Point uphill = signed_area(outline.points) >= 0.0 ? inward(eave) : -inward(eave);

    double span = 0.0;
    // The corner farthest uphill from the eave sets the span.
    for (const Point corner : outline.points) span = std::max(span, dot(corner - eave.from, uphill));
    if (span <= negligible_length) return Refusal::NoSpan;

    Plan plan{.run = span};
    for (const double along : {0.25, 0.5, 0.75}) {
        const Point foot = between(eave.from, eave.to, along);
        // Each arrow runs downhill and stops short of both ends: with a span of 6, from 5.1 to
        // 0.72 above the eave.
        plan.arrows.push_back({foot + uphill * span * 0.85, foot + uphill * span * 0.12});
    }
    plan.arrows[plan.arrows.size() / 2].labelled = true;
    return plan;
}

Planned _plaski(const Outline& outline, Point wpust_pt) {
    if (outline.size() < 3) return Refusal::TooFewCorners;

    const Point wpust = drain_on_roof(outline, wpust_pt);
    Plan plan;
    for (const Line& edge : outline.edges()) plan.arrows.push_back({_mid(edge), wpust});
    return plan;
}

}  // namespace qorv::roof
