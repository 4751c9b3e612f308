// Entities chosen by the user.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "binding/host/names.hpp"

namespace qorv::host {

/// One pick; nothing after Enter or Escape. The prompt is shown as it is.
std::optional<EntityName> pick_entity(std::string_view prompt);

/// The host's own object selection; empty when it was cancelled. A member that the host cannot name keeps its
/// place, empty, so that it can be counted as skipped.
std::vector<std::optional<EntityName>> select_entities();

}  // namespace qorv::host
