#pragma once

#include <optional>

#include "symbols/scale_bar/bar.hpp"

namespace qorv::scale_bar {

/// From a window with a live preview, or from the command line when there is no toolkit. Nothing when
/// cancelled.
std::optional<Options> _panel();

}  // namespace qorv::scale_bar
