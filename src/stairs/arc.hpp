// A flight that winds about the picked point, in plan.
#pragma once

#include <string>

#include "stairs/figure.hpp"
#include "stairs/options.hpp"

namespace qorv::stairs {

struct ArcFlight {
    explicit ArcFlight(const ArcOptions& p);

    /// The length of a tread at a distance from the centre.
    double tread_at(double radius) const { return radius * da; }

    /// The label stands below the outer edge.
    Figure figure(std::string label) const;

    double ri;
    double ro;
    double rm;  ///< of the walking line
    double szer;
    int n;
    double sgn;  ///< 1 counter-clockwise, -1 clockwise
    double a0;   ///< this and the next two are radians
    double sw;
    double da;  ///< of one step
    bool full_turn;
};

}  // namespace qorv::stairs
