#pragma once

#include <optional>

#include "analysis/sun_path/options.hpp"

namespace qorv::sun_path {

/// Latitude, date and radius, from a window or else from the command line. Nothing when cancelled.
std::optional<Options> _panel();

}  // namespace qorv::sun_path
