// The two ways to measure.
#pragma once

#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

/// Labels the length of each selected curve.
void _tryb_boki(LabelStyle style);

/// Labels the distance between two points, pair after pair.
void _tryb_odleglosc(LabelStyle style);

}  // namespace qorv::measure
