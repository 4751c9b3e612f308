// The flows of the two slope commands.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/ops.hpp"

namespace qorv::slope_hatching {

inline constexpr std::string_view WARSTWA = "QORV_SKARPA";
inline constexpr int ACI = 7;

/// The tick library, which is a module of its own.
using TickSource = std::function<std::vector<Line>(const Points& gora, const Points& dol, double odstep)>;

/// Hatches the slope between two picked edges.
void skarpa(const TickSource& generuj_kreski);

/// Draws a built-in slope, edges and ticks, to be judged by eye.
void skarpa_test(const TickSource& generuj_kreski);

}  // namespace qorv::slope_hatching
