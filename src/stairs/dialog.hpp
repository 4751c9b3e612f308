// The one window of the stair commands.
#pragma once

#include <optional>
#include <vector>

#include "stairs/forms.hpp"

namespace qorv::stairs {

/// The form of the variant `force`, or without one a selector of all forms. Nothing when cancelled.
std::optional<Options> _panel(const std::vector<Form>& forms, const suite::StairNorms& norms,
                              std::optional<Variant> force);

}  // namespace qorv::stairs
