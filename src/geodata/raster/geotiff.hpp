// The georeference that a GeoTIFF file carries in its own tags.
#pragma once

#include <cstdint>
#include <optional>

#include "common/byte_source.hpp"
#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

namespace geotiff {

inline constexpr std::uint16_t pixel_scale_tag = 33550;
inline constexpr std::uint16_t tiepoint_tag = 33922;
inline constexpr std::uint16_t transformation_tag = 34264;
inline constexpr std::uint16_t key_directory_tag = 34735;

inline constexpr std::uint16_t raster_type_key = 1025;
inline constexpr std::uint16_t geographic_system_key = 2048;
inline constexpr std::uint16_t projected_system_key = 3072;

}  // namespace geotiff

/// Nothing when the file is no whole TIFF or its tags hold no usable model.
std::optional<Source> _read_geotiff(ByteSource& file);

}  // namespace qorv::raster
