// The smallest files that the header readers accept, for the self-test. None holds a pixel.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/image_header.hpp"
#include "common/point.hpp"

namespace qorv::raster {

void _mk_min_png(std::string_view path, PixelSize size);
void _mk_min_jpeg(std::string_view path, std::uint16_t width, std::uint16_t height);

/// In EPSG:2180. It declares no raster type, so `tiepoint` is read as the centre of the first pixel.
void _mk_geotiff(std::string_view path, PixelSize size, Point scale, Point tiepoint);

}  // namespace qorv::raster
