// QORV_GEORASTER: choose an image, report its georeference, place it and read a point back.
#pragma once

#include <string_view>

namespace qorv::raster {

inline constexpr const char* command_name = "QORV_GEORASTER";

/// Guards only its window; a later error of the host passes to the host.
void qorv_georaster();

/// Queues a text for the command line. False, after printing why, when it could not.
bool _defer(std::string_view cmd);

}  // namespace qorv::raster
