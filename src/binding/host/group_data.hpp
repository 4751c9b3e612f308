// Group data, which the host gives for any entity, typed or not.
#pragma once

#include <optional>
#include <string>

#include "binding/host/names.hpp"
#include "common/groups.hpp"

namespace qorv::host {

/// Empty when the host has no data for the name.
Groups group_data(const EntityName& name);

/// Also empty when the host is absent or raises at the request. Data that breaks off half-way still raises.
Groups group_data_if_any(const EntityName& name);

/// What the host gave in place of a value, for a fault report; empty when not even that can be told.
struct UnreadableValue {
    std::string type;
    std::string shown;
};

/// Nothing when every value under the code is readable.
std::optional<UnreadableValue> first_unreadable(const EntityName& name, int code);

}  // namespace qorv::host
