// qorv_opis_core, the suite's numbering of points.
#pragma once

#include "common/point.hpp"

namespace qorv::suite {

/// Writes 1, 2, ... beside the corners of an outline. Raises when the module is missing.
void numeruj_punkty(const Points& corners, double text_height, bool zamknieta);

}  // namespace qorv::suite
