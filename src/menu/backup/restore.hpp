// Choosing among the copies of the menu file, and putting one back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/menu_version.hpp"

namespace qorv::menu {

/// Appended to the active file's name for the copy that a restore keeps of it.
inline constexpr const char* BROKEN_SUFFIX = ".qorv-broken";

/// The baseline first, then the snapshots from the newest; damaged ones too.
std::vector<MenuVersion> wersje(std::string_view active_cuix);

/// Any healthy snapshot comes before the baseline.
std::optional<std::string> najnowszy_zdrowy(std::string_view active_cuix);

/// Replaces the active file by a healthy `src`. A failure is reported in the result.
RestoreResult przywroc(std::string_view active_cuix, std::string_view src);

}  // namespace qorv::menu
