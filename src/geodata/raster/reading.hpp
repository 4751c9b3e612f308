// Finds the georeference of an image on disk. A file that is missing, unreadable or malformed is no error:
// it only gives nothing.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

using Extensions = std::vector<std::string_view>;

/// The extensions of an image's world file, in the order in which they are tried.
inline const std::vector<std::pair<std::string_view, Extensions>> WORLD_EXT{
    {".tif", {".tfw", ".tifw", ".wld"}}, {".tiff", {".tfw", ".tifw", ".wld"}},
    {".jpg", {".jgw", ".jpgw", ".wld"}}, {".jpeg", {".jgw", ".jpgw", ".wld"}},
    {".png", {".pgw", ".pngw", ".wld"}}, {".gif", {".gfw", ".gifw", ".wld"}},
    {".bmp", {".bpw", ".bmpw", ".wld"}}, {".ecw", {".eww", ".wld"}},
    {".sid", {".sdw", ".wld"}},
};

/// Of a TIFF, PNG or JPEG file. The name decides which; under any other name the content does.
std::optional<PixelSize> _image_dims(std::string_view path);

/// The dots per inch that a TIFF file states, whatever its name.
std::optional<double> _dpi_tiff(std::string_view path);

/// From the GeoTIFF tags, else a world file, else the auxiliary XML. The projection file is asked for the
/// coordinate system when that source names none.
std::optional<Georeference> czytaj_georef(std::string_view path);

}  // namespace qorv::raster
