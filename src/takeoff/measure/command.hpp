// The measurement command.
#pragma once

#include <functional>

#include "takeoff/measure/measurement.hpp"

namespace qorv::measure {

/// A run starts from the style of the last one, and hands its own to `remember` before it measures.
void pomiar(LabelStyle last, const std::function<void(LabelStyle)>& remember);

}  // namespace qorv::measure
