#pragma once

#include <optional>

#include "symbols/north_arrow/styles.hpp"

namespace qorv::north_arrow {

/// Style and height, from a window with a preview or else from the command line. Nothing when cancelled.
std::optional<Arrow> _panel_wybor();

}  // namespace qorv::north_arrow
