// The roof's areas and height, on the command line and in a table above the outline.
#pragma once

#include "roof/drawing.hpp"
#include "roof/log.hpp"
#include "roof/notation.hpp"
#include "roof/outline.hpp"

namespace qorv::roof {

/// A run of 0 gives no height. A table that the host will not take is left out.
void _raport_oblicz(Drawing& drawing, const Outline& outline, const Slope& slope, double run,
                    const Debug& _dbg);

}  // namespace qorv::roof
