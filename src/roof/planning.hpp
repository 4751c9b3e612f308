// The plan of the chosen kind of roof, with the prompts and the refusals that go with each kind.
#pragma once

#include <optional>

#include "roof/log.hpp"
#include "roof/options.hpp"
#include "roof/plans.hpp"

namespace qorv::roof {

/// Nothing, after telling the user why, when the outline cannot carry that roof or a pick is cancelled.
std::optional<Plan> plan_roof(Kind typ, const Outline& outline, const Debug& _dbg);

}  // namespace qorv::roof
