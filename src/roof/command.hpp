// The flows of the roof's commands.
#pragma once

#include "roof/log.hpp"

namespace qorv::roof {

/// QORV_DACH: the plan of a roof over a picked outline, as loose entities in model space.
void dach(const Debug& _dbg);

/// QORV_DACH_TEST: checks the roof core and the plans without touching the drawing.
void dach_test();

}  // namespace qorv::roof
