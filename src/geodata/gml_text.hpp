// The texts inside GML of any kind: lists of coordinates and names of coordinate systems.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qorv::geodata {

/// Blanks and commas both separate; a word that is no number is skipped. "nan" and "inf" are numbers.
std::vector<double> _nums(std::string_view text);

/// The first code of four or five digits behind "EPSG" and any colons: "urn:ogc:def:crs:EPSG::2178".
std::optional<int> _epsg_from_srsname(std::string_view s);

}  // namespace qorv::geodata
