// The text of the files that lie beside an image: the world file, the auxiliary XML and the projection file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

/// Nothing unless every word is a number and the first six make a usable model.
std::optional<Affine> parse_world_file(std::string_view text);

/// Nothing without a usable GeoTransform element. The rest of the text need not be well-formed.
std::optional<Source> parse_aux_xml(std::string_view text);

/// The last EPSG code of a WKT description, which is that of the whole system, or else the system's name.
std::optional<std::string> parse_prj(std::string_view text);

}  // namespace qorv::raster
