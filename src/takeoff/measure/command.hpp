// The measurement command: its options, from a window or the command line, and the choice of a mode.
#pragma once

#include <functional>

#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

/// A run starts from the style of the last one, and hands its own to `remember` before it measures.
void pomiar(LabelStyle last, const std::function<void(LabelStyle)>& remember);

}  // namespace qorv::measure
