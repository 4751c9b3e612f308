// What the refresh calls to bring a length label up to date.
#pragma once

#include "binding/suite/reactive.hpp"

namespace qorv::measure {

/// Measures a label's source again and rewrites the label in place; false leaves it as it was.
bool _recompute(const host::ObjectId& label, const suite::Handles& handles,
                const suite::LinkParameters& params);

}  // namespace qorv::measure
