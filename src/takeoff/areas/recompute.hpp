// What the refresh calls to bring the takeoff's results up to date.
#pragma once

#include "binding/suite/reactive.hpp"

namespace qorv::areas {

/// Rewrites a label or a summary table in place; false leaves it as it was.
bool _recompute(const host::ObjectId& result, const suite::Handles& handles,
                const suite::LinkParameters& params);

}  // namespace qorv::areas
