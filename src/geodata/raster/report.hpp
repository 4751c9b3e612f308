// The georeference in words, for the command line and the window.
#pragma once

#include <string>
#include <string_view>

#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

/// Thirteen lines, or six when the size of the image is unknown.
std::string _raport(std::string_view path, const Georeference& geo);

}  // namespace qorv::raster
