// Group data, which the host gives for any entity, typed or not.
#pragma once

#include "binding/host/names.hpp"
#include "common/groups.hpp"

namespace qorv::host {

/// Empty when the host has no data for the name.
Groups group_data(const EntityName& name);

}  // namespace qorv::host
