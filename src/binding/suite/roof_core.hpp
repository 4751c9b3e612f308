// qorv_dach_core, the suite's straight skeleton. Every call raises when the module is missing.
#pragma once

#include <vector>

#include "common/ops.hpp"

namespace qorv::suite::roof_core {

/// Only imports the module.
void require();

/// The core's tolerance for a cross product.
double EPS();

/// The distinct corners of an outline, counter-clockwise, the first not repeated at the end.
Points _clean(const Points& poly);

struct Skeleton {
    std::vector<Line> ridges;
    bool converged;
};

Skeleton straight_skeleton(const Points& pts);

struct Validation {
    bool ok;
    int reflex;  ///< the number of the outline's reflex corners
    Points bad;  ///< the skeleton's points that lie outside the outline
};

Validation waliduj_szkielet(const Points& pts, const std::vector<Line>& ridges);

}  // namespace qorv::suite::roof_core
