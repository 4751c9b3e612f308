// Judging a menu file that may be missing, locked or damaged. Neither function ever fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qorv::menu {

inline constexpr std::int64_t MIN_SIZE = 50 * 1024;
inline constexpr std::int64_t MAX_SIZE = 20 * 1024 * 1024;

/// Whether the host can be expected to load it: an intact archive of a likely size with a ".cui" member.
bool zdrowy(std::string_view cuix_path);

/// Nothing when the file cannot be read.
std::optional<std::string> _sha(std::string_view path);

}  // namespace qorv::menu
