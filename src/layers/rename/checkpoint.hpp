// A fault inside the host ends its process without a word. This file then names the step that was under way.
#pragma once

#include <string_view>

namespace qorv::layer_rename {

inline constexpr const char* DEBUG_PLIKU = "qorv_rename_warstw_debug.txt";

/// Makes the message the file's only line, on the desktop or else in the home folder. Never fails.
void _ck(std::string_view msg);

}  // namespace qorv::layer_rename
