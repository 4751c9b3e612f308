// The attributes of blocks: texts that a definition declares and each reference fills in.
#pragma once

#include <string_view>

#include "binding/host/texts.hpp"

namespace qorv::host {

/// A visible, horizontal attribute that starts at its point.
struct Attribute {
    std::string_view tag;
    Point at;
    double height;
    TextStyle style;
};

/// A new definition without a default value.
Entity new_attribute_definition(const Attribute& attribute, std::string_view prompt);

/// Gives a value to a block reference that is already in the database.
[[nodiscard]] bool append_attribute(const Database& database, Entity& reference, const Attribute& attribute,
                                    std::string_view value);

}  // namespace qorv::host
