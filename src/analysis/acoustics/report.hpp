// The report on a room, for the command line and for the drawing.
#pragma once

#include <string>
#include <vector>

#include "common/acoustic_room.hpp"
#include "common/ops.hpp"

namespace qorv::acoustics {

inline constexpr const char* WARSTWA = "QORV_AKUSTYKA";

using Report = std::vector<std::string>;

/// The times and, where the room's type has a limit, the limit and the verdict. The rows of bands line up in
/// a font of fixed width.
Report _raport_linie(const Room& room, const Calculation& calculation);

/// One text a line, downwards from `first`.
Ops report_column(const Report& linie, Point first, double h);

}  // namespace qorv::acoustics
