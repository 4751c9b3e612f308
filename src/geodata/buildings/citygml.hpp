// Footprints and heights from CityGML of level of detail 1. Elements are matched by local name, so versions
// 1.0 and 2.0 read alike; coordinates stay in the system and the axis order of the source.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "common/point.hpp"

namespace qorv::buildings {

/// Heights that differ by less than this many metres count as one level.
inline constexpr double Z_EPS = 0.05;

struct Building {
    Points footprint;  ///< at least three points, the first not repeated
    double height;     ///< metres, to two decimals
};

using Buildings = std::vector<Building>;

/// Reads UTF-8, whatever is declared; other bytes can only spoil names, which are not used. A building
/// without a footprint or a height is left out. Raises xml::ParseError, and ValueError for a dimension below
/// two or for buildings nested out of all proportion.
Buildings parsuj_citygml_lod1(std::string_view xml_text);

/// The form in which the suite's other modules take buildings.
std::vector<std::pair<Points, double>> as_obstacles(Buildings buildings);

}  // namespace qorv::buildings
