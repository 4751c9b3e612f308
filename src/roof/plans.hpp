// The plans of the five kinds of roof.
#pragma once

#include <variant>
#include <vector>

#include "roof/arrows.hpp"
#include "roof/outline.hpp"

namespace qorv::roof {

struct Plan {
    Lines ridges;               ///< where two slopes meet: ridges, hips and valleys
    Lines eaves;                ///< the edges that a slope falls to; each gets an arrow
    std::vector<Arrow> arrows;  ///< of the kinds that place their own
    double run = 0.0;           ///< from the eaves to the highest point, in plan; 0 when there is none
};

/// Why an outline cannot carry a kind of roof.
enum class Refusal { TooFewCorners, NotRectangle, Degenerate, UnequalSides, UnequalRadii, NoEave, NoSpan };

using Planned = std::variant<Plan, Refusal>;

/// A slope from every edge, meeting along the outline's straight skeleton. `eps` as for `_klasyfikuj`.
Plan hip_roof(const Outline& outline, Lines skeleton, double eps);

/// Over a rectangle: one ridge, between the middles of the shorter sides.
Planned _gable(const Outline& outline);

/// Over a regular polygon: a hip from every corner to the centre. Sides and radii may each spread by `tol`.
Planned _namiot(const Outline& outline, double tol = 0.06);

/// One plane that falls to the edge nearest to `low_pt`.
Planned _pulpit(const Outline& outline, Point low_pt);

/// An arrow from the middle of every edge to the drain. A drain picked off the roof is moved onto it.
Planned _plaski(const Outline& outline, Point wpust_pt);

}  // namespace qorv::roof
