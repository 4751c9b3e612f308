// A stair in vertical section. The picked point is the foot of the first riser; x is the run, y the height.
#pragma once

#include <string>

#include "stairs/figure.hpp"
#include "stairs/options.hpp"

namespace qorv::stairs {

struct Steps {
    int n;  ///< risers
    double riser;
    double tread;

    /// The last riser ends at the floor, so the texts name one tread fewer, though never none.
    int treads() const;

    /// The treads of the longest flight.
    int longest_flight(FlightType type) const;
};

/// The description runs along the flight, below its slab.
Figure section_figure(const SectionOptions& p, const Steps& steps, std::string description);

}  // namespace qorv::stairs
