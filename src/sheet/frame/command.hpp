// The flow of QORV_FORMATKA.
#pragma once

namespace qorv::sheet::frame {

inline constexpr const char* W = "QORV_FORMATKA";

/// Places one frame, and the drawing's path in its left margin, on the active layout.
void _generuj();

}  // namespace qorv::sheet::frame
