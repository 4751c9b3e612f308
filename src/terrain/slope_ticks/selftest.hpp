// The library's checks of itself, on one built-in slope.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "binding/runtime/module.hpp"

namespace qorv::slope_ticks {

using Log = std::vector<std::string>;

/// The numbers passed and failed, and a line for each failure followed by the summary.
std::tuple<int, int, Log> selftest(const runtime::Module& module);

}  // namespace qorv::slope_ticks
