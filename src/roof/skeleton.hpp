// What the lines of a roof's plan are, and how far they rise. A corner is reflex when the cross product of
// its edges is below -eps.
#pragma once

#include <vector>

#include "roof/outline.hpp"

namespace qorv::roof {

enum class Crease { Ridge, Hip, Valley };

/// One class for each line: a valley ends at a reflex corner, a hip at a convex one, a ridge at none.
std::vector<Crease> _klasyfikuj(const Outline& outline, const Lines& ridges, double eps);

/// The horizontal run from the eaves to the skeleton's highest node.
double _run_ze_szkieletu(const Outline& outline, const Lines& ridges, double eps);

}  // namespace qorv::roof
