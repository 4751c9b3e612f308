// Finding the main menu files on this computer.
#pragma once

#include <optional>
#include <string>

namespace qorv::menu {

/// The file to repair.
std::optional<std::string> _active_cuix();

/// The file that the host was installed with: the last resort, since it has none of the user's changes.
std::optional<std::string> _clean_source();

}  // namespace qorv::menu
