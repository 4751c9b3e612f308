// Making the host use a menu file, now and after its next start. Failures are logged, never raised.
#pragma once

#include <string_view>

#include "menu/repair/log.hpp"

namespace qorv::menu {

inline constexpr const char* GRUPA_MENU = "VOMT";
inline constexpr const char* WORKSPACE = "Wstążkowy";

/// A host that found its main menu damaged has adopted a partial menu in its place, and would keep it even
/// with the file restored. This names the file as the main menu of every profile of its edition.
void _ustaw_menufile(const Log& log, std::string_view active);

/// Queues the reload of the menus, which the host runs once the command has ended.
void _reload(const Log& log, std::string_view cuix_path);

}  // namespace qorv::menu
