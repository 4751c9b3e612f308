// The choice of the sheet.
#pragma once

#include <optional>

#include "sheet/frame/geometry.hpp"

namespace qorv::sheet::frame {

/// Nothing when the window is cancelled. The prompt that replaces the window cannot be.
std::optional<Format> _panel();

}  // namespace qorv::sheet::frame
