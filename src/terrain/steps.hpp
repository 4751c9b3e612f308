// Dividing a length into steps. A step so small that the result would not fit in memory raises MemoryError.
#pragma once

#include <cstddef>
#include <vector>

namespace qorv::terrain {

/// A length up to this is no length, and a sum of steps that passes its end by this much has still met it.
inline constexpr double LENGTH_TOLERANCE = 1e-9;

/// The most stations, levels or points that one step may ask for: over a gigabyte as Python values.
inline constexpr std::size_t MAX_SAMPLES = 10'000'000;

/// The same where each point brings much more: a tick in the drawing, the eight tracks of a sweep, or a
/// contour level with its own polylines.
inline constexpr std::size_t MAX_DIVISIONS = 1'000'000;

/// A whole number of steps as a count of at least one. Raises when it is not finite or beyond MAX_DIVISIONS.
std::size_t division_count(double steps);

/// first, first + step, ... up to `last` inclusive, by repeated addition of a positive step.
std::vector<double> running_sums(double first, double last, double step, std::size_t limit = MAX_SAMPLES);

}  // namespace qorv::terrain
