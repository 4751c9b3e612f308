// qorv_cui_core, the backups of the host's main menu file. Each call raises when the library is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/menu_version.hpp"

namespace qorv::suite {

bool zdrowy(std::string_view menu_file);

/// The baseline first, then the snapshots from the newest.
std::vector<MenuVersion> wersje(std::string_view active);

std::optional<std::string> najnowszy_zdrowy(std::string_view active);

RestoreResult przywroc(std::string_view active, std::string_view source);

}  // namespace qorv::suite
