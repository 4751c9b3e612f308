// The area takeoff's command, and what the refresh calls to bring its results up to date.
#pragma once

#include "binding/suite/reactive.hpp"

namespace qorv::areas {

void pola();

/// Rewrites a label or a summary table in place; false leaves it as it was.
bool _recompute(const host::ObjectId& result, const suite::Handles& handles,
                const suite::LinkParameters& params);

}  // namespace qorv::areas
