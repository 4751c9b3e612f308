// The measured terrain across the road axis.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "terrain/alignment.hpp"

namespace qorv::road {

/// The height of the terrain at a point of the plan; nothing outside the survey.
using Ground = std::function<std::optional<double>(Point)>;

struct GroundLine {
    std::vector<std::optional<double>> heights;
    std::optional<double> z_os;
};

/// Heights every `ds` along the perpendicular to the axis, from `half_width` to its right to as far to its
/// left.
GroundLine ground_line(const Ground& ground, const terrain::Alignment::Place& axis, double half_width,
                       double ds);

}  // namespace qorv::road
