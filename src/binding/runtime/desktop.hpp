// Where a file goes that the user is meant to find without being asked for a place.
#pragma once

#include <string>

#include "binding/runtime/files.hpp"

namespace qorv::runtime {

/// The user's desktop, or the home folder when it has none.
inline std::string desktop_folder() {
    const std::string home = expand_user("~");
    const std::string desktop = join_path(home, "Desktop");
    return is_folder(desktop) ? desktop : home;
}

}  // namespace qorv::runtime
