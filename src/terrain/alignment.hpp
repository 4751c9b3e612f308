// A line in plan that is measured along its length, and the evenly spaced stations on it.
#pragma once

#include <cstddef>
#include <vector>

#include "common/point.hpp"

namespace qorv::terrain {

/// The most stations, levels or points that one step may ask for: over a gigabyte as Python values.
inline constexpr std::size_t MAX_SAMPLES = 10'000'000;

/// Repeated additions land beside the end that they aim at; this much beyond it still counts.
inline constexpr double END_TOLERANCE = 1e-9;

/// Raises ValueError for a coordinate that is infinite or NaN.
void require_coordinate(double value);
void require_coordinates(Point p);

/// first, first + step, ... up to `last` inclusive, by repeated addition of a positive step. Raises
/// MemoryError beyond MAX_SAMPLES.
std::vector<double> running_sums(double first, double last, double step);

class Alignment {
public:
    struct Place {
        Point point;
        Point tangent;  ///< of length one, towards growing chainage
    };

    /// Vertices may repeat, and must be finite.
    explicit Alignment(Points vertices);

    double length() const { return chainages_.back(); }

    /// For a chainage from 0 to a length() above 0. A vertex belongs to the segment that ends there;
    /// segments without length, which have no direction, are passed over.
    Place at(double chainage) const;

private:
    Points vertices_;
    std::vector<double> chainages_{0.0};
};

}  // namespace qorv::terrain
