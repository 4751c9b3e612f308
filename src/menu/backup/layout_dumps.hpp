// Which menus, toolbars and workspaces each profile shows is kept in the registry. It is dumped as JSON
// beside the copies of the menu file, again as a baseline and a ring, for a person to look things up in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qorv::menu {

inline constexpr std::string_view UKLAD_BASELINE = "uklad-baseline.json";
inline constexpr std::array<const char*, 4> UKLAD_SEKCJE = {"Menus", "Toolbars", "MenuGroups", "Workspaces"};

std::string sciezka_uklad_baseline(std::string_view active_cuix);

/// True when this call wrote the baseline. One that exists is never replaced, and an empty layout gives none.
bool zapewnij_uklad_baseline(std::string_view active_cuix);

/// Dumps a layout that has changed, and gives the dump's path.
std::optional<std::string> odswiez_uklad(std::string_view active_cuix, std::string_view stamp);

}  // namespace qorv::menu
