// The outer rings of CityGML polygons, whose coordinate lists seldom say whether they hold heights.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/point.hpp"
#include "common/xml.hpp"

namespace qorv::buildings {

struct Heights {
    double low;
    double high;

    void include(Heights other) { *this = {std::min(low, other.low), std::max(high, other.high)}; }
    double range() const { return high - low; }
};

struct Face {
    Points plan;
    std::optional<Heights> z;  ///< nothing for a two-dimensional ring
};

/// The outer ring of each polygon below `parent`, empty where a coordinate is not finite. `dim_hint` decides
/// for a list that could be of either dimension.
std::vector<Face> faces_below(xml::Element parent, std::size_t dim_hint);

double _area2d(const Points& pts);

/// Without the last point if that repeats the first.
Points _dedup_closing(Points pts2d);

}  // namespace qorv::buildings
