#pragma once

#include <string_view>

namespace qorv::boundary {

inline constexpr std::string_view QORV_VER = "2026-08-14a";

/// QORV_GRANICA: describes a picked boundary by tables, vertex numbers and side labels.
void granica();

}  // namespace qorv::boundary
