// An entity's DXF group data. Angles are radians.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/point.hpp"

namespace qorv {

struct Group {
    int code;
    std::variant<std::monostate, std::string, Point3, double, int> value;  ///< monostate: unreadable
};

using Groups = std::vector<Group>;

/// The first readable value under a code.
template <class Value>
std::optional<Value> first_value(const Groups& groups, int code) {
    for (const Group& group : groups) {
        const Value* value = std::get_if<Value>(&group.value);
        if (group.code == code && value != nullptr) return *value;
    }
    return std::nullopt;
}

}  // namespace qorv
