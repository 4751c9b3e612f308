// The options of a takeoff, from a window or from one question at the command line.
#pragma once

#include <optional>

#include "takeoff/areas/figures.hpp"

namespace qorv::areas {

/// Nothing when the window was cancelled; the question cannot be.
std::optional<Options> ask_options();

}  // namespace qorv::areas
