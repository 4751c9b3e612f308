// The window in which the user chooses an image, sees its georeference and says what to do with it.
#pragma once

#include <optional>
#include <string>

#include "geodata/raster/georeference.hpp"

namespace qorv::raster {

struct Options {
    bool osadz;   ///< place the image
    bool raport;  ///< print the report
    bool odczyt;  ///< read one point back
};

struct Request {
    std::optional<std::string> path;
    std::optional<Georeference> geo;
    std::optional<Options> wynik;  ///< nothing when the window was closed without executing
};

/// Starts from the given file, if any. Raises when no window can be shown.
Request _okno(std::optional<std::string> path0, std::optional<Georeference> geo0);

}  // namespace qorv::raster
