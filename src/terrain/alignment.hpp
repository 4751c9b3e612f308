// A line in plan that is measured along its length: a section path, a road axis, the edge of a slope.
#pragma once

#include <span>
#include <vector>

#include "common/point.hpp"

namespace qorv::terrain {

class Alignment {
public:
    struct Place {
        Point point;
        Point tangent;  ///< of length one, towards growing chainage
    };

    /// Vertices must be finite. One within `tolerance` of the one before is a repeat, and is passed over.
    explicit Alignment(std::span<const Point> vertices, double tolerance = 0.0);

    double length() const { return chainages_.back(); }

    /// For a chainage from 0 to a length() above 0. A vertex, and whatever lies within the tolerance past it,
    /// belongs to the segment that ends there.
    Place at(double chainage) const;

private:
    double tolerance_;
    Points vertices_;
    std::vector<double> chainages_{0.0};
};

}  // namespace qorv::terrain
