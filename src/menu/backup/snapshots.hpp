// The copies of the active menu file: a baseline from before the suite's own menu was first loaded, and a
// ring of the last healthy versions. Errors of the file system reach the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv::menu {

std::string sciezka_baseline(std::string_view active_cuix);

/// True when this call took the baseline. One that exists is never replaced.
bool zapewnij_baseline(std::string_view active_cuix);

/// The paths of the snapshots, from the newest menu file to the oldest: a copy bears the time of its source.
std::vector<std::string> _ring(std::string_view active_cuix);

/// Takes a snapshot of a healthy file that has changed, and gives its path.
std::optional<std::string> odswiez(std::string_view active_cuix, std::string_view stamp);

}  // namespace qorv::menu
