// The flows of the elevation markers' commands.
#pragma once

#include <string_view>

#include "symbols/elevation/block_names.hpp"

namespace qorv::elevation {

inline constexpr std::string_view QORV_VER = "2026-08-10";

/// QORV_RZEDNE: places markers, point after point.
void rzedne(NameMaker& names);

/// QORV_RZEDNE_AKTUALIZUJ: replaces each computed marker by one that shows its level above the base.
void _przelicz(NameMaker& names);

/// QORV_RZEDNE_TEST: checks values, figures and block names without touching the drawing.
void _selftest(NameMaker& names);

}  // namespace qorv::elevation
