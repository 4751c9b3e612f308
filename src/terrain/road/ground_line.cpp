/*
 * Samples the terrain at even steps across the axis, from right to left, and once more on the axis
 * itself.
 */
#include "terrain/road/ground_line.hpp"

#include "common/errors.hpp"
#include "terrain/coordinates.hpp"
#include "terrain/steps.hpp"

namespace qorv::road {

GroundLine ground_line(const Ground& ground, const terrain::Alignment::Place& axis, double half_width,
                       double ds) {
    // A step of zero or less would never reach the other side; the negation also refuses NaN.
    if (!(ds > 0.0)) throw ValueError("ds musi byc > 0");
    const auto height_at = [&](Point p) {
        const auto z = ground(p);
        if (z) terrain::require_coordinate(*z);
        return z;
    };
    GroundLine line;
    // The tolerance keeps the last sample when rounding carries the sum slightly past the edge.
    const double last = half_width + terrain::LENGTH_TOLERANCE;
    for (const double offset : terrain::running_sums(-half_width, last, ds)) {
        line.heights.push_back(height_at(axis.point + offset * left_normal(axis.tangent)));
    }
    line.z_os = height_at(axis.point);
    return line;
}

}  // namespace qorv::road
