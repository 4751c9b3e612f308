// Puts an image into model space on its world coordinates. Scale and rotation come from the georeference
// alone: the resolution of the file and the unit of the drawing play no part.
#pragma once

#include <string>
#include <string_view>

#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

/// Older builds of the host do not survive a second image in a drawing.
inline constexpr int CAST_SAFE_BUILD = 260827;

struct Placement {
    bool placed;
    std::string message;
};

/// A refusal is a result; an error of the host passes to the caller.
Placement osadz_raster(std::string_view path, const Georeference& geo);

}  // namespace qorv::raster
