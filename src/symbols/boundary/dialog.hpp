#pragma once

#include <optional>

#include "symbols/boundary/options.hpp"

namespace qorv::boundary {

/// From a window; without a toolkit nothing is asked and fixed options apply. Nothing when cancelled.
std::optional<Options> _panel();

}  // namespace qorv::boundary
